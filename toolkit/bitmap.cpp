#include "toolkit/bitmap.h"

#include "toolkit/program.h"

#include <QResource>
#include <QtEndian>
#ifdef Q_OS_LINUX
#include <dlfcn.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace tk {

namespace {

constexpr qsizetype FileHeaderSize = 14;
constexpr qsizetype InfoHeaderSize = 40;

[[noreturn]] void unreadable(const QString& resourcePath)
{
    brokenBuild(QStringLiteral("built-in picture %1 cannot be read").arg(resourcePath));
}

// A built-in file's bytes lie in the executable's own mapping and were only read to make
// the image; the whole pages among them are handed back, so that the program's
// resident memory holds the picture once, not twice. Read again, they come back from
// the page cache. Bytes anywhere else (a resource file loaded at run time) are left
// alone: there, handing pages back would wipe them.
void releasePages(const uchar* data, qsizetype size)
{
#ifdef Q_OS_LINUX
    Dl_info image {};
    if (!dladdr(data, &image))
        return;
    const auto page = static_cast<quintptr>(sysconf(_SC_PAGESIZE));
    const quintptr begin = (reinterpret_cast<quintptr>(data) + page - 1) & ~(page - 1);
    const quintptr end = (reinterpret_cast<quintptr>(data) + quintptr(size)) & ~(page - 1);
    if (end > begin)
        madvise(reinterpret_cast<void*>(begin), end - begin, MADV_DONTNEED);
#else
    Q_UNUSED(data);
    Q_UNUSED(size);
#endif
}

} // namespace

QImage loadBitmap(const QString& resourcePath)
{
    const QResource resource(resourcePath);
    const uchar* data = resource.data();
    const qsizetype size = resource.size();
    if (!data || resource.compressionAlgorithm() != QResource::NoCompression
        || size < FileHeaderSize + InfoHeaderSize || data[0] != 'B' || data[1] != 'M')
        unreadable(resourcePath);

    const auto pixels = qFromLittleEndian<quint32>(data + 10);
    const auto width = qFromLittleEndian<qint32>(data + 18);
    const auto height = qFromLittleEndian<qint32>(data + 22);
    const auto bits = qFromLittleEndian<quint16>(data + 28);
    const auto compression = qFromLittleEndian<quint32>(data + 30);
    const qsizetype stride = (qsizetype(width) * 3 + 3) & ~qsizetype(3);
    if (bits != 24 || compression != 0 || width <= 0 || height <= 0
        || qsizetype(pixels) + stride * height > size)
        unreadable(resourcePath);

    QImage image;
    {
        const QImage rows(data + pixels, width, height, stride, QImage::Format_BGR888);
        image = rows.mirrored(false, true).convertToFormat(QImage::Format_RGB888);
    }
    releasePages(data, size);
    return image;
}

} // namespace tk
