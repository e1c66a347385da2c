#include "ui/widgets/ProgramIcon.h"

#include <QIconEngine>
#include <QImage>
#include <QImageReader>
#include <QList>
#include <QPainter>
#include <QPixmap>
#include <QRect>
#include <QSize>
#include <QString>

namespace quornel::ui {

namespace {

// Hands every request on to the icon of the PNG files, made on the first one.
class ProgramIconEngine final : public QIconEngine {
public:
    QIconEngine* clone() const override { return new ProgramIconEngine(*this); }
    QString key() const override { return QStringLiteral("QuornelProgramIcon"); }
    bool isNull() override { return false; }

    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return Files().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return Files().availableSizes(mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return Files().pixmap(size, mode, state);
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        Files().paint(painter, rect, Qt::AlignCenter, mode, state);
    }

private:
    // Read as PNG outright: otherwise Qt loads every image format plugin to
    // ask whether it reads the file better.
    QIcon& Files()
    {
        if (files_.isNull()) {
            for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
                QImageReader reader(QStringLiteral(":/icons/quornel-%1.png").arg(size), "png");
                reader.setAutoDetectImageFormat(false);
                const QImage image = reader.read();
                if (!image.isNull())
                    files_.addPixmap(QPixmap::fromImage(image));
            }
        }
        return files_;
    }

    QIcon files_;
};

} // namespace

QIcon ProgramIcon()
{
    return QIcon(new ProgramIconEngine);
}

} // namespace quornel::ui
