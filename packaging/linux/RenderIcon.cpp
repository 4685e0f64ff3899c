// Renders the application icon at one of the sizes a desktop icon theme keeps:
//   classdemo-render-icon INPUT.ico SIZE OUTPUT.png
// The icon is a 32x32 picture of few colours, so it is first enlarged by whole pixels, which
// keeps its edges hard, and only then smoothed down to the size asked for.

#include <QCoreApplication>
#include <QImage>
#include <QImageReader>
#include <QString>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv); // finds the image format plug-ins
    if (argc != 4)
    {
        std::fprintf(stderr, "usage: %s INPUT.ico SIZE OUTPUT.png\n", argv[0]);
        return 2;
    }
    const QString input = QString::fromLocal8Bit(argv[1]);
    bool sizeIsNumber = false;
    const int size = QString::fromLocal8Bit(argv[2]).toInt(&sizeIsNumber);
    if (!sizeIsNumber || size < 1 || size > 1024)
    {
        std::fprintf(stderr, "%s: the size must be a number of pixels from 1 to 1024\n", argv[0]);
        return 2;
    }

    QImageReader reader(input);
    const QImage source = reader.read().convertToFormat(QImage::Format_ARGB32);
    if (source.isNull())
    {
        std::fprintf(stderr, "%s: cannot read %s: %s\n", argv[0], argv[1],
                     qPrintable(reader.errorString()));
        return 1;
    }

    const int factor = (size + source.width() - 1) / source.width();
    QImage image =
        source.scaled(source.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    if (image.width() != size)
    {
        image = image.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    if (!image.save(QString::fromLocal8Bit(argv[3]), "PNG"))
    {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[3]);
        return 1;
    }
    return 0;
}
