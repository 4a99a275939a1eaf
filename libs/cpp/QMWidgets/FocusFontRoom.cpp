/*
 * Finds the font a button's style really draws its focused text with. It draws the button with the
 * focus state into a `FontProbe`, whose `FontRecorder` engine discards all painting and keeps the
 * font of the text it is handed. The width of the text in that font, minus its width in the
 * button's own font, is the extra room needed. On each Show and FocusIn of the button, `update`
 * sets the minimum width to the size hint plus that extra. It never goes below the minimum the
 * button had when watching began.
 */
#include "FocusFontRoom.h"

#include <QEvent>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>

namespace QMWidgets {

namespace {

// Paints nothing and remembers the font text is drawn with.
class FontRecorder : public QPaintEngine
{
public:
    // Claiming every feature keeps `QPainter` from emulating operations, so text reaches
    // `drawTextItem` as text.
    FontRecorder()
        : QPaintEngine(QPaintEngine::AllFeatures)
    {
    }

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {}
    void drawPath(const QPainterPath&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawRects(const QRectF*, int) override {}
    void drawLines(const QLineF*, int) override {}
    void drawEllipse(const QRectF&) override {}
    void drawTextItem(const QPointF&, const QTextItem& item) override
    {
        // If the style draws several text items, the last one's font is kept.
        font = item.font();
        drewText = true;
    }
    Type type() const override { return QPaintEngine::User; }

    QFont font;
    bool drewText = false;
};

class FontProbe : public QPaintDevice
{
public:
    explicit FontProbe(const QPaintDevice* like)
        : m_like(like)
    {
    }

    QPaintEngine* paintEngine() const override { return &engine; }

    // Mutable because `paintEngine()` is const yet returns the engine to write to.
    mutable FontRecorder engine;

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
        case PdmHeight:
            // A 4096-pixel canvas, as wide as the option's rectangle, so the label is never
            // clipped.
            return 4096;
        case PdmWidthMM:
        case PdmHeightMM:
            // Pixels to millimetres at the button's dpi. At 96 dpi, 4096*254/960 gives 1083.
            // `qMax` keeps a zero dpi from dividing by zero.
            return 4096 * 254 / (10 * qMax(1, m_like->logicalDpiX()));
        // Resolution as the button's own, so that fonts come out alike.
        case PdmDpiX:
            return m_like->logicalDpiX();
        case PdmDpiY:
            return m_like->logicalDpiY();
        case PdmPhysicalDpiX:
            return m_like->physicalDpiX();
        case PdmPhysicalDpiY:
            return m_like->physicalDpiY();
        case PdmNumColors:
            return m_like->colorCount();
        case PdmDepth:
            return m_like->depth();
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        }
        return 0;
    }

private:
    const QPaintDevice* m_like;
};

} // namespace

FocusFontRoom::FocusFontRoom(QPushButton* button)
    : QObject(button)
    , m_button(button)
    , m_ownMinimum(button->minimumWidth())
{
    button->installEventFilter(this);
}

int FocusFontRoom::extraWidth() const
{
    const QPushButton* button = m_button;
    // An empty label needs no room, so nothing is drawn.
    if (button->text().isEmpty())
        return 0;
    QStyleOptionButton option;
    option.initFrom(button);
    // The focus state is forced so the style's focused look, with any larger font, is drawn.
    option.state |= QStyle::State_HasFocus;
    option.text = button->text();
    option.rect = QRect(0, 0, 4096, qMax(button->height(), 32));
    FontProbe probe(button);
    {
        // The painter ends at the close of this block, before the recorded font is read.
        QPainter painter(&probe);
        painter.setFont(button->font());
        button->style()->drawControl(QStyle::CE_PushButton, &option, &painter, button);
    }
    if (!probe.engine.drewText)
        return 0;
    QString shown = button->text();
    // Drops mnemonic ampersands before measuring. "&Save" becomes "Save", and in "&&" only the
    // second `&` is removed, leaving "&".
    shown.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    // This can be negative when the focused font is smaller; `update` treats zero or less as no
    // extra.
    return QFontMetrics(probe.engine.font, button).horizontalAdvance(shown) - button->fontMetrics().horizontalAdvance(shown);
}

bool FocusFontRoom::eventFilter(QObject* watched, QEvent* event)
{
    // Remeasured on every show and focus-in, as text or style may have changed. The event still
    // goes on to the button.
    if (watched == m_button && (event->type() == QEvent::Show || event->type() == QEvent::FocusIn))
        update();
    return QObject::eventFilter(watched, event);
}

void FocusFontRoom::update()
{
    const int extra = extraWidth();
    // With an own minimum of 0, a hint of 80 and an extra of 12, the result is 92. With no extra,
    // it returns to the own minimum.
    const int width = qMax(m_ownMinimum, extra > 0 ? m_button->sizeHint().width() + extra : 0);
    if (width != m_button->minimumWidth())
        m_button->setMinimumWidth(width);
}

} // namespace QMWidgets
