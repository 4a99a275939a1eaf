/*
 * Keeps right and wrong answer counts and paints them as a bar split by share, green from the left
 * and red after it, each shaded dark at the edges and light in the middle.
 */
#include "NotesLernBar.h"

#include <QLinearGradient>
#include <QPainter>

namespace REDerur {

namespace {

QLinearGradient shaded(int height, const QColor& edge, const QColor& middle)
{
    QLinearGradient gradient(0, 0, 0, height);
    gradient.setColorAt(0, edge);
    gradient.setColorAt(0.5, middle);
    gradient.setColorAt(1, edge);
    return gradient;
}

} // namespace

NotesLernBar::NotesLernBar(QWidget* parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("NotesLernBar"));
    setFixedHeight(24);
}

void NotesLernBar::setWrong(const int& wrong)
{
    m_wrong = wrong;
}

void NotesLernBar::setRight(const int& right)
{
    m_right = right;
}

void NotesLernBar::incrementWrong()
{
    ++m_wrong;
}

void NotesLernBar::incrementRight()
{
    ++m_right;
}

void NotesLernBar::reset()
{
    m_wrong = 0;
    m_right = 0;
}

int NotesLernBar::wrong() const
{
    return m_wrong;
}

int NotesLernBar::right() const
{
    return m_right;
}

void NotesLernBar::paintEvent(QPaintEvent* event)
{
    const int total = m_right + m_wrong;
    // With no answers nothing is drawn, which also keeps the division off zero.
    if (total != 0) {
        const float percent = float(m_right) * 100.0f / float(total);
        const int w = width();
        const int h = height();
        // Right 3, wrong 1 on a 200 pixel bar: 75 percent, green 150 wide, red 50, label "75%".
        const int greenWidth = int(float(w) * percent / 100.0f);
        const int redWidth = int(float(w) - float(w) * percent / 100.0f);

        QPainter painter(this);
        painter.setPen(Qt::NoPen);
        painter.setBrush(shaded(h, QColor(20, 90, 20), QColor(90, 220, 90)));
        painter.drawRect(0, 0, greenWidth, h);
        painter.setBrush(shaded(h, QColor(90, 20, 20), QColor(220, 90, 90)));
        painter.drawRect(greenWidth, 0, redWidth, h);
        painter.setPen(Qt::white);
        painter.drawText(rect(), Qt::AlignCenter, QString::number(int(percent)) + QLatin1Char('%'));
    }
    // The frame is drawn last, over the bar.
    QFrame::paintEvent(event);
}

} // namespace REDerur
