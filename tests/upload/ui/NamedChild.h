// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

// The widget of a form by its object name; the test cannot go on without it.
template <typename T> T *namedChild(QObject *parent, const char *name)
{
    T *c = parent->findChild<T *>(QLatin1String(name));
    if (!c)
        qFatal("no child %s", name);
    return c;
}
