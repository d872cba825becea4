#pragma once

#include <QByteArray>
#include <QString>

namespace zkdraw {

// Replaces the file in one go so a half-written picture never stays behind.
bool writeWholeFile(const QString& path, const QByteArray& bytes);

} // namespace zkdraw
