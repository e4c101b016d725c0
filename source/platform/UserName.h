// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace platform {

// USERNAME if set, else USER, else the login name of the process owner.
QString userName();

}  // namespace platform
