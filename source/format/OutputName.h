// SPDX-License-Identifier: GPL-3.0-or-later
// The name of a conversion's output, shared by the conversion page (which asks before
// replacing it and hands it to the upload) and the converter (which writes it).
#pragma once

#include <QString>

namespace lumoconv {

// folder/name_DESCRIPTION.suffix, "folder" and "name" being the folder of namePattern and its
// file name without the last suffix (dots in the folder never count).
QString outputName(const QString& namePattern, const QString& description, const QString& suffix);
// folder/name.suffix: the one output of a recording that holds the sound alone.
QString soundOutputName(const QString& namePattern, const QString& suffix);

}  // namespace lumoconv
