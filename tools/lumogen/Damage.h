// SPDX-License-Identifier: GPL-3.0-or-later
// Damage for robustness tests, applied to a finished recording. Truncations come last so
// that element numbers refer to the undamaged file.
#pragma once

#include "Options.h"
#include "RecordingWriter.h"

bool applyDamage(const QString &path, const QVector<Damage> &damages, const QVector<ElementRecord> &elements,
                 uint32_t seed, QString *error);
