#include "Paths.h"

#include <QStandardPaths>

namespace platform {

QString dataLocation()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

QString picturesLocation()
{
    return QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
}

QString moviesLocation()
{
    return QStandardPaths::writableLocation(QStandardPaths::MoviesLocation);
}

}  // namespace platform
