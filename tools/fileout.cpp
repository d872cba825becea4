/*
 * Writes through QSaveFile: until commit succeeds, the old file stays as it was, whichever step
 * fails.
 */
#include "fileout.h"

#include <QSaveFile>

namespace zkdraw {

bool writeWholeFile(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(bytes) != bytes.size())
        return false;
    return file.commit();
}

} // namespace zkdraw
