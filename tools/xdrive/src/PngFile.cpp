#include "PngFile.h"

#include <QImage>
#include <QString>

#include <algorithm>

namespace xdrive
{

bool WritePng(const std::filesystem::path& file, int width, int height,
              const std::vector<std::uint32_t>& pixels)
{
    if (width <= 0 || height <= 0 ||
        pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height))
    {
        return false;
    }
    QImage image(width, height, QImage::Format_RGB32);
    const auto rowLength = static_cast<std::size_t>(width);
    for (int y = 0; y < height; ++y)
    {
        const auto row =
            pixels.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(y) * rowLength);
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        std::transform(row, row + width, line,
                       [](std::uint32_t rgb) { return qRgb(qRed(rgb), qGreen(rgb), qBlue(rgb)); });
    }
    return image.save(QString::fromStdString(file.string()), "PNG");
}

} // namespace xdrive
