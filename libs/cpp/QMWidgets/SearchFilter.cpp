/*
 * A line edit that shows a small flat clear button at its right end only while it holds text, and
 * paints a hint and a search icon over itself only while it is empty. Text changes drive the
 * button's visibility; the button and an Escape shortcut action both empty the field.
 */
#include "SearchFilter.h"

#include "WidgetStyle.h"

#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QPainter>
#include <QPushButton>

namespace QMWidgets {

SearchFilter::SearchFilter(QWidget* parent)
    : QLineEdit(parent)
{
    setObjectNameAndToolTip(this, QStringLiteral("SearchFilter"), tr("Search Filter"));

    m_clearButton = new QPushButton;
    setObjectNameAndToolTip(m_clearButton, QStringLiteral("SearchFilterDel"), tr("Clear"));
    m_clearButton->setFixedSize(16, 16);
    m_clearButton->setFlat(true);
    m_clearButton->setCursor(Qt::ArrowCursor);
    m_clearButton->setAttribute(Qt::WA_MouseTracking);
    m_clearButton->hide();
    connect(m_clearButton, &QPushButton::clicked, this, &SearchFilter::slotClearClicked);

    connect(this, &QLineEdit::textChanged, this, &SearchFilter::slotTextChanged);

    auto* escape = new QAction(QStringLiteral("Close"), this);
    escape->setShortcut(QKeySequence(Qt::Key_Escape));
    connect(escape, &QAction::triggered, this, &SearchFilter::slotClearClicked);
    addAction(escape);

    // The layout is set on the line edit itself; the stretch before the button pushes it to the
    // right end, and zero margins keep it within the field.
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addStretch(1);
    layout->addWidget(m_clearButton);
}

QPushButton* SearchFilter::clearButton() const
{
    return m_clearButton;
}

void SearchFilter::slotTextChanged(const QString& t)
{
    // Hidden, not "visible": a field on a page not shown yet is never visible.
    m_clearButton->setHidden(t.isEmpty());
}

void SearchFilter::slotClearClicked()
{
    clear();
    m_clearButton->hide();
}

void SearchFilter::paintEvent(QPaintEvent* e)
{
    QLineEdit::paintEvent(e);
    if (!text().isEmpty())
        return;
    const int w = width();
    const int h = height();
    QPainter p(this);
    // Drawn only while focus is elsewhere, so an empty focused field shows just the icon.
    if (QApplication::focusWidget() != this) {
        p.setPen(Qt::white);
        p.drawText(QRect(5, 0, w, h), Qt::AlignVCenter | Qt::AlignLeft, tr("Search:"));
    }
    const QPixmap icon(QStringLiteral(":/pix/search.png"));
    // A square of the field's height at its right end: for a 120 by 20 field, a 20 by 20 icon at x
    // 100. The clear button is hidden while the text is empty, so the two do not overlap.
    if (!icon.isNull())
        p.drawPixmap(w - h, 0, icon.scaled(h, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

} // namespace QMWidgets
