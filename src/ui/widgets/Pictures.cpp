/*
 * Draws the application's small pictures in code. Button icons come from a QIconEngine that paints
 * a picture on a 16-unit grid at the screen's scale when first needed. The sort arrows are fixed
 * pixel triangles, and the list-line marks are scaled to the line's height. Draw has one case for
 * each picture and builds them from shared helpers for pages, folders, arrows and boxes. Render
 * makes one transparent, antialiased pixmap. PictureEngine keeps one such pixmap per scale and
 * puts shrunk or restyled copies in QPixmapCache.
 */
#include "ui/widgets/Pictures.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>
#include <QPolygonF>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>
#include <vector>

namespace quornel::ui {

namespace {

// The grid every picture is drawn on; Render sizes its pixmap from it.
constexpr int kSize = 16;

const QColor kOutline(70, 70, 70);

// Coordinates ending in .5 put a one-pixel pen on pixel centres, so outlines stay sharp under
// antialiasing.
void Page(QPainter& p, const QRectF& r, bool lines)
{
    p.setPen(QPen(kOutline, 1));
    p.setBrush(Qt::white);
    p.drawRect(r);
    if (!lines)
        return;
    p.setPen(QPen(QColor(120, 140, 170), 1));
    // The lines are 2.5 apart, starting 3 below the top and stopping short of the bottom. For
    // Clear's page (top 1.5, bottom 14.5) they fall at 4.5, 7, 9.5 and 12.
    for (qreal y = r.top() + 3; y < r.bottom() - 1; y += 2.5)
        p.drawLine(QPointF(r.left() + 2, y), QPointF(r.right() - 2, y));
}

// The back panel with its tab is drawn first. The lighter front goes over it: a slanted
// quadrilateral when open, a rectangle when closed.
void Folder(QPainter& p, bool open)
{
    p.setPen(QPen(QColor(150, 110, 20), 1));
    p.setBrush(QColor(240, 200, 80));
    QPainterPath back;
    back.moveTo(1.5, 3.5);
    back.lineTo(6, 3.5);
    back.lineTo(7.5, 5);
    back.lineTo(14.5, 5);
    back.lineTo(14.5, 13.5);
    back.lineTo(1.5, 13.5);
    back.closeSubpath();
    p.drawPath(back);
    p.setBrush(QColor(252, 226, 130));
    if (open)
        p.drawPolygon(QPolygonF({{1.5, 13.5}, {4, 7.5}, {15.5, 7.5}, {13, 13.5}}));
    else
        p.drawRect(QRectF(1.5, 6.5, 13, 7));
}

// A block arrow with its point at tip: a head 7 wide and 3.5 deep, then a 3-wide shaft reaching
// 6.5 from the tip. With down the body lies above the tip, so the arrow points down.
void Arrow(QPainter& p, QPointF tip, bool down, const QColor& colour)
{
    const qreal d = down ? 1 : -1;
    QPolygonF shape({tip, {tip.x() - 3.5, tip.y() - 3.5 * d}, {tip.x() - 1.5, tip.y() - 3.5 * d},
                     {tip.x() - 1.5, tip.y() - 6.5 * d}, {tip.x() + 1.5, tip.y() - 6.5 * d},
                     {tip.x() + 1.5, tip.y() - 3.5 * d}, {tip.x() + 3.5, tip.y() - 3.5 * d}});
    p.setPen(QPen(colour.darker(150), 1));
    p.setBrush(colour);
    p.drawPolygon(shape);
}

// A box with a wider lid across its top and three short dashes down its middle.
void Archive(QPainter& p)
{
    p.setPen(QPen(QColor(120, 80, 30), 1));
    p.setBrush(QColor(215, 170, 100));
    p.drawRect(QRectF(1.5, 7.5, 13, 7));
    p.setBrush(QColor(235, 195, 125));
    p.drawRect(QRectF(0.5, 5.5, 15, 3));
    p.setPen(QPen(QColor(90, 90, 90), 1));
    for (qreal y = 9; y < 14; y += 2)
        p.drawLine(QPointF(7.5, y), QPointF(8.5, y));
}

void Draw(QPainter& p, Picture picture)
{
    switch (picture) {
    case Picture::Add:
    case Picture::Remove: {
        const QColor colour = picture == Picture::Add ? QColor(40, 150, 50) : QColor(200, 50, 40);
        p.setPen(QPen(colour.darker(140), 1));
        p.setBrush(colour);
        p.drawRoundedRect(QRectF(2.5, 6.5, 11, 3), 1, 1);
        // The plus adds a vertical bar. The penless rectangle over the crossing paints out the
        // outlines where the bars meet, so the sign reads as one shape.
        if (picture == Picture::Add) {
            p.drawRoundedRect(QRectF(6.5, 2.5, 3, 11), 1, 1);
            p.setPen(Qt::NoPen);
            p.drawRect(QRectF(3, 7, 10, 2));
        }
        break;
    }
    case Picture::Clear:
        Page(p, QRectF(2.5, 1.5, 10, 13), true);
        p.setPen(QPen(QColor(210, 40, 30), 2.2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(7, 7), QPointF(14, 14));
        p.drawLine(QPointF(14, 7), QPointF(7, 14));
        break;
    case Picture::Copy:
        Page(p, QRectF(1.5, 1.5, 8, 10), true);
        Page(p, QRectF(6.5, 4.5, 8, 10), true);
        break;
    case Picture::Paste:
        p.setPen(QPen(QColor(110, 75, 30), 1));
        p.setBrush(QColor(190, 140, 70));
        p.drawRoundedRect(QRectF(1.5, 2.5, 10, 12), 1, 1);
        p.setBrush(QColor(170, 170, 170));
        p.drawRect(QRectF(4.5, 1.5, 4, 2));
        Page(p, QRectF(6.5, 6.5, 8, 8.5), true);
        break;
    case Picture::Load:
        Folder(p, true);
        break;
    case Picture::Save:
        p.setPen(QPen(QColor(30, 50, 110), 1));
        p.setBrush(QColor(60, 100, 190));
        p.drawRect(QRectF(1.5, 1.5, 13, 13));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(3.5, 1.5, 9, 5));
        p.setBrush(QColor(200, 200, 200));
        p.drawRect(QRectF(4.5, 9.5, 7, 5));
        // Fills a small block of the body's blue inside the white top panel.
        p.fillRect(QRectF(9, 2.5, 2, 3), QColor(60, 100, 190));
        break;
    case Picture::Backup:
        Archive(p);
        // Backup's arrow points down, its tip at the box's middle; Restore's points up, its tip
        // above the lid.
        Arrow(p, QPointF(8, 8), true, QColor(60, 170, 60));
        break;
    case Picture::Restore:
        Archive(p);
        Arrow(p, QPointF(8, 0.5), false, QColor(60, 120, 220));
        break;
    case Picture::ErrorLog:
        Page(p, QRectF(1.5, 1.5, 10, 13), true);
        p.setPen(QPen(QColor(150, 20, 20), 1));
        p.setBrush(QColor(220, 40, 30));
        p.drawEllipse(QRectF(7.5, 7.5, 8, 8));
        // An exclamation mark, white on the red circle: a short stroke and a dot.
        p.setPen(QPen(Qt::white, 1.4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(11.5, 9.3), QPointF(11.5, 11.8));
        p.drawPoint(QPointF(11.5, 13.6));
        break;
    case Picture::Folder:
        Folder(p, false);
        break;
    case Picture::InstallDirs:
        Folder(p, false);
        p.setPen(QPen(QColor(20, 60, 140), 1));
        p.setBrush(QColor(80, 140, 230));
        p.drawEllipse(QRectF(8.5, 8.5, 7, 7));
        // A white plus on the blue circle.
        p.setPen(QPen(Qt::white, 1.3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(10.5, 12), QPointF(13.5, 12));
        p.drawLine(QPointF(12, 10.5), QPointF(12, 13.5));
        break;
    }
}

QPixmap Render(Picture picture, qreal scale)
{
    // The pixmap has kSize times scale device pixels and that pixel ratio, so the 16-unit drawing
    // fills it at any scale; a scale of 1.5 gives 24×24.
    QPixmap pixmap(QSize(kSize, kSize) * scale);
    pixmap.setDevicePixelRatio(scale);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    Draw(p, picture);
    return pixmap;
}

// Draws a picture when a size and scale are first asked for, so that the
// window does not pay at start for scales it never shows. A picture is drawn
// kSize x kSize at the scale asked for and shrunk to a smaller size; the
// disabled and active looks come from the style, as for a pixmap icon.
class PictureEngine final : public QIconEngine {
public:
    explicit PictureEngine(Picture picture) : picture_(picture) {}

    QIconEngine* clone() const override { return new PictureEngine(*this); }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        // Never larger than 16×16. A smaller request shrinks it and keeps it square, so 12×20
        // gives 12×12.
        QSize actual(kSize, kSize);
        if (actual.width() > size.width() || actual.height() > size.height())
            actual.scale(size, Qt::KeepAspectRatio);
        return actual;
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return {QSize(kSize, kSize)}; }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return scaledPixmap(size, mode, state, 1.0);
    }

    // size is in device pixels.
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State, qreal scale) override
    {
        // Reuses the drawing made at this scale. The result only shrinks to fit size and never
        // grows.
        QPixmap pixmap = Drawn(scale);
        QSize actual = pixmap.size();
        if (actual.width() > size.width() || actual.height() > size.height())
            actual.scale(size, Qt::KeepAspectRatio);
        if (actual.isEmpty())
            return {};
        // The key includes the drawing, the mode, the palette and the final size, so a palette
        // change or another size makes a new entry rather than reusing an old one.
        const QString key = QStringLiteral("quornel_picture_%1_%2_%3_%4x%5")
                                .arg(pixmap.cacheKey())
                                .arg(int(mode))
                                .arg(QGuiApplication::palette().cacheKey())
                                .arg(actual.width())
                                .arg(actual.height());
        QPixmap cached;
        if (QPixmapCache::find(key, &cached))
            return cached;
        if (pixmap.size() != actual)
            pixmap = pixmap.scaled(actual, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // Disabled, active and selected looks are made by the style from the normal pixmap; if the
        // style returns nothing, the plain pixmap is used.
        if (mode != QIcon::Normal) {
            QStyleOption option(0);
            option.palette = QGuiApplication::palette();
            const QPixmap generated = QApplication::style()->generatedIconPixmap(mode, pixmap, &option);
            if (!generated.isNull())
                pixmap = generated;
        }
        QPixmapCache::insert(key, pixmap);
        return pixmap;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const QPaintDevice* device = painter->device();
        // Uses the device's pixel ratio, or the application's when the painter has no device. rect
        // is in logical pixels and is multiplied up to device pixels for scaledPixmap.
        const qreal scale = device ? device->devicePixelRatio() : qApp->devicePixelRatio();
        painter->drawPixmap(rect, scaledPixmap(rect.size() * scale, mode, state, scale));
    }

private:
    QPixmap Drawn(qreal scale)
    {
        // A linear search; qFuzzyCompare lets ratios that differ only by rounding share one
        // drawing.
        for (const QPixmap& pixmap : drawn_) {
            if (qFuzzyCompare(pixmap.devicePixelRatio(), scale))
                return pixmap;
        }
        drawn_.push_back(Render(picture_, scale));
        return drawn_.back();
    }

    Picture picture_;
    std::vector<QPixmap> drawn_; // one for each scale asked for
};

QPixmap Marker(bool down)
{
    // Draws an 11×6 triangle pixel by pixel. down puts the wide row on top; otherwise the rows are
    // flipped so it points up.
    QImage image(11, 6, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    const QRgb outline = qRgb(128, 128, 128), edge = qRgb(255, 255, 255), fill = qRgb(212, 212, 212);
    // Row r of the downward triangle spans columns r..10-r.
    for (int r = 0; r < 6; ++r) {
        const int y = down ? r : 5 - r;
        const int left = r, right = 10 - r;
        for (int x = left; x <= right; ++x) {
            QRgb colour = fill;
            // The wide row and both slanted edges get the grey outline. The pixel just inside the
            // left edge is white. On the second row every inner pixel is white when pointing up,
            // and all but the last one when pointing down.
            if (x == left || x == right || r == 0)
                colour = outline;
            else if (x == left + 1 || (r == 1 && !down) || (r == 1 && down && x < right - 1))
                colour = edge;
            image.setPixel(x, y, colour);
        }
    }
    return QPixmap::fromImage(image);
}

} // namespace

QIcon ButtonPicture(Picture picture)
{
    return QIcon(new PictureEngine(picture));
}

QPixmap SortMarker(int index)
{
    // Index 0 gets the downward triangle; any other index gets the upward one.
    return Marker(index == 0);
}

namespace {

// A mark for a list line of `height` pixels: `draw` paints it on a grid
// `gridWidth` wide and 12 high, scaled to the line and never below that grid.
template <typename Draw>
QPixmap LineMark(int height, int gridWidth, Draw draw)
{
    // The scale fits the 12-unit grid into the line minus 2 pixels and is at least 1. A 20-pixel
    // line gives 1.5, so a 14-wide grid becomes 21×18; a 10-pixel line stays at 1.
    const qreal scale = std::max(1.0, (height - 2) / 12.0);
    QPixmap pixmap(QSize(qRound(gridWidth * scale), qRound(12 * scale)));
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scale, scale);
    draw(p);
    // Painting on the pixmap ends before it is returned.
    p.end();
    return pixmap;
}

} // namespace

QPixmap PadlockMark(int height)
{
    // A padlock: an arc for the shackle with two short legs, over a rounded gold body with a
    // keyhole bar.
    return LineMark(height, 10, [](QPainter& p) {
        p.setPen(QPen(kOutline, 1.4));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(2.2, 0.8, 5.6, 7), 0, 180 * 16);
        p.drawLine(QPointF(2.2, 4.3), QPointF(2.2, 6));
        p.drawLine(QPointF(7.8, 4.3), QPointF(7.8, 6));
        p.setPen(QPen(QColor(150, 110, 20), 1));
        p.setBrush(QColor(240, 190, 60));
        p.drawRoundedRect(QRectF(0.5, 5.5, 9, 6), 1, 1);
        p.setPen(Qt::NoPen);
        p.setBrush(kOutline);
        p.drawRect(QRectF(4.3, 7.3, 1.4, 2.6));
    });
}

QPixmap WatchMark(int height)
{
    // An eye: two quadratic curves meeting at the corners, with a blue iris and a dark pupil.
    return LineMark(height, 14, [](QPainter& p) {
        QPainterPath eye;
        eye.moveTo(0.8, 6);
        eye.quadTo(7, -1.5, 13.2, 6);
        eye.quadTo(7, 13.5, 0.8, 6);
        p.setPen(QPen(kOutline, 1.1));
        p.setBrush(Qt::white);
        p.drawPath(eye);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(40, 110, 190));
        p.drawEllipse(QPointF(7, 6), 2.6, 2.6);
        p.setBrush(QColor(20, 20, 20));
        p.drawEllipse(QPointF(7, 6), 1.2, 1.2);
    });
}

QPixmap SuspectMark(int height)
{
    // A warning triangle with an exclamation mark, bar and dot in the outline grey.
    return LineMark(height, 12, [](QPainter& p) {
        QPainterPath triangle;
        triangle.moveTo(6, 0.8);
        triangle.lineTo(11.4, 11.2);
        triangle.lineTo(0.6, 11.2);
        triangle.closeSubpath();
        p.setPen(QPen(QColor(150, 70, 0), 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(QColor(250, 170, 30));
        p.drawPath(triangle);
        p.setPen(Qt::NoPen);
        p.setBrush(kOutline);
        p.drawRect(QRectF(5.3, 4, 1.4, 4.2));
        p.drawRect(QRectF(5.3, 9, 1.4, 1.3));
    });
}

} // namespace quornel::ui
