// Renders the application icon at one of the sizes a desktop icon theme keeps:
//   classdemo-render-icon SIZE OUTPUT.png PICTURE.ico...
// The pictures are the same icon drawn at several sizes in few colours, as pixel icons are
// drawn. They are enlarged only by whole pixels, so that their edges stay hard. The one that
// fills the most of the size that way is taken (the larger drawing where two fill it alike),
// and what it leaves of the size is an even transparent border.

#include <QCoreApplication>
#include <QImage>
#include <QImageReader>
#include <QString>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv); // finds the image format plug-ins
    if (argc < 4)
    {
        std::fprintf(stderr, "usage: %s SIZE OUTPUT.png PICTURE.ico...\n", argv[0]);
        return 2;
    }
    bool sizeIsNumber = false;
    const int size = QString::fromLocal8Bit(argv[1]).toInt(&sizeIsNumber);
    if (!sizeIsNumber || size < 1 || size > 1024)
    {
        std::fprintf(stderr, "%s: the size must be a number of pixels from 1 to 1024\n", argv[0]);
        return 2;
    }

    QImage best;
    int bestFactor = 0;
    for (int i = 3; i < argc; ++i)
    {
        QImageReader reader(QString::fromLocal8Bit(argv[i]));
        const QImage picture = reader.read().convertToFormat(QImage::Format_ARGB32);
        if (picture.isNull())
        {
            std::fprintf(stderr, "%s: cannot read %s: %s\n", argv[0], argv[i],
                         qPrintable(reader.errorString()));
            return 1;
        }
        const int factor = size / picture.width();
        const int filled = factor * picture.width();
        const int bestFilled = bestFactor * best.width();
        if (factor >= 1 &&
            (filled > bestFilled || (filled == bestFilled && picture.width() > best.width())))
        {
            best = picture;
            bestFactor = factor;
        }
    }
    if (bestFactor == 0)
    {
        std::fprintf(stderr, "%s: no picture is as small as %d pixels\n", argv[0], size);
        return 1;
    }

    const QImage enlarged =
        best.scaled(best.size() * bestFactor, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    // What lies outside the enlarged picture is copied as zero: transparent.
    const int border = (size - enlarged.width()) / 2;
    const QImage image = enlarged.copy(-border, -border, size, size);
    if (!image.save(QString::fromLocal8Bit(argv[2]), "PNG"))
    {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[2]);
        return 1;
    }
    return 0;
}
