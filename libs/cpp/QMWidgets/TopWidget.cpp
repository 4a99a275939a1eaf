/*
 * Builds a frameless top-level window whose title bar is a TitleLabel holding an icon and close,
 * maximize and minimize buttons in a layout of its own. The content area is either a separate
 * panel under the title or the same box as the title. exec shows the window and runs the local
 * loop m_loop; accept, reject, the close button, Escape and a window-system close end it, and exec
 * then hides the window and returns the code. Title overlays are handed to TitleLabel, which owns
 * and places them.
 */
#include "TopWidget.h"

#include "App.h"
#include "IconLabel.h"
#include "TitleLabel.h"
#include "WidgetStyle.h"

#include <QAction>
#include <QBitmap>
#include <QBoxLayout>
#include <QCloseEvent>
#include <QLabel>
#include <QMovie>
#include <QPushButton>

namespace QMWidgets {

namespace {

QPushButton* titleButton(const QString& name, const QString& toolTip)
{
    auto* button = new QPushButton;
    setObjectNameAndToolTip(button, name, toolTip);
    button->setFixedSize(24, 24);
    button->setFlat(true);
    return button;
}

} // namespace

TopWidget::TopWidget(bool withPanel, QWidget* parent)
    : QFrame(parent)
{
    // There is no system frame, so moving the window is left to the title label's dragging and
    // these buttons stand in for the system ones.
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);

    m_closeButton = titleButton(QStringLiteral("TopWidgetClose"), tr("Close"));
    m_maximizeButton = titleButton(QStringLiteral("TopWidgetMaximize"), tr("Maximize"));
    m_minimizeButton = titleButton(QStringLiteral("TopWidgetMinimize"), tr("Minimize"));
    connect(m_closeButton, &QPushButton::clicked, this, &TopWidget::reject);
    connect(m_maximizeButton, &QPushButton::clicked, this, &QWidget::showMaximized);
    connect(m_minimizeButton, &QPushButton::clicked, this, &QWidget::showMinimized);

    m_titleLabel = new TitleLabel;
    m_titleLabel->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    setObjectNameAndToolTip(m_titleLabel, QStringLiteral("TopWidgetTitle"), tr("Title"));
    m_titleLabel->setFixedHeight(28);
    m_titleLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

    m_iconLabel = new IconLabel;
    m_iconLabel->setFixedSize(24, 24);
    m_iconLabel->hide();

    // The buttons sit in a layout set on the title label itself, so they lie over its text. The
    // store edition puts them at the left as close, maximize, minimize and centres the icon
    // between stretches; otherwise the icon is at the left and the buttons at the right in reverse
    // order.
    auto* bar = new QHBoxLayout(m_titleLabel);
    bar->setContentsMargins(1, 1, 1, 1);
    bar->setSpacing(1);
    if (App::isStoreEdition()) {
        bar->addWidget(m_closeButton);
        bar->addWidget(m_maximizeButton);
        bar->addWidget(m_minimizeButton);
        bar->addStretch(1);
        bar->addWidget(m_iconLabel);
        bar->addStretch(1);
    } else {
        bar->addWidget(m_iconLabel);
        bar->addStretch(1);
        bar->addWidget(m_minimizeButton);
        bar->addWidget(m_maximizeButton);
        bar->addWidget(m_closeButton);
    }

    m_contentBox = new QVBoxLayout;
    // With a panel, contentLayout() is a margin-free box inside a widget named TopOverWidget below
    // the title. Without one, it is the window's own layout with the title as its first item, so
    // added content follows it.
    if (withPanel) {
        auto* panel = new QWidget;
        panel->setObjectName(QStringLiteral("TopOverWidget"));
        m_contentBox->setContentsMargins(0, 0, 0, 0);
        m_contentBox->setSpacing(0);
        panel->setLayout(m_contentBox);
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        layout->addWidget(m_titleLabel);
        layout->addWidget(panel);
    } else {
        m_contentBox->setContentsMargins(1, 1, 1, 1);
        m_contentBox->setSpacing(1);
        m_contentBox->addWidget(m_titleLabel);
        setLayout(m_contentBox);
    }
}

QBoxLayout* TopWidget::contentLayout()
{
    return m_contentBox;
}

void TopWidget::setTitle(const QString& t)
{
    m_titleLabel->setText(t);
    setWindowTitle(t);
}

void TopWidget::setTitleHeight(int h)
{
    m_titleLabel->setFixedHeight(h);
}

void TopWidget::setIcon(const QPixmap& p)
{
    // Stretched to 24 by 24 whatever its aspect ratio; the icon label, hidden since construction,
    // appears on the first call.
    m_iconLabel->setPixmap(p.scaled(24, 24, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    m_iconLabel->show();
}

void TopWidget::hideCloseButton()
{
    m_closeButton->hide();
}

void TopWidget::hideMaximizeButton()
{
    m_maximizeButton->hide();
}

void TopWidget::hideMinimizeButton()
{
    m_minimizeButton->hide();
}

void TopWidget::showCloseButton()
{
    m_closeButton->show();
}

void TopWidget::showMaximizeButton()
{
    m_maximizeButton->show();
}

void TopWidget::showMinimizeButton()
{
    m_minimizeButton->show();
}

void TopWidget::setTitleOverlay(QWidget* w, const QPoint& offset)
{
    m_titleLabel->setOverlay(w, offset);
}

void TopWidget::setTitleOverlay(QMovie* movie, const QPoint& offset)
{
    auto* label = new QLabel;
    label->setMovie(movie);
    m_titleLabel->setOverlay(label, offset);
    // Started before the label is sized so that currentPixmap holds a frame; both the size and the
    // mask come from that one frame.
    movie->start();
    const QPixmap frame = movie->currentPixmap();
    label->setFixedSize(frame.size());
    label->setAutoFillBackground(false);
    // The overlay is a window of its own, so the mask limits it to the frame's opaque pixels.
    label->setMask(frame.mask());
}

void TopWidget::setTitleOverlay(const QPixmap& p, const QPoint& offset)
{
    auto* label = new QLabel;
    label->setPixmap(p);
    // Sized and masked after setOverlay, which has already placed the label and shown it if the
    // title is visible.
    m_titleLabel->setOverlay(label, offset);
    label->setFixedSize(p.size());
    label->setAutoFillBackground(false);
    label->setMask(p.mask());
}

int TopWidget::exec()
{
    // Set before show, since Qt applies modality when the window is shown.
    setAttribute(Qt::WA_ShowModal, true);
    show();
    // The Escape shortcut is created on the first exec and reused by later calls.
    if (!m_escapeAction) {
        m_escapeAction = new QAction(this);
        m_escapeAction->setShortcut(QKeySequence(Qt::Key_Escape));
        connect(m_escapeAction, &QAction::triggered, this, &TopWidget::reject);
        addAction(m_escapeAction);
    }
    // Blocks until accept exits with 1, or reject or a close exits with 0.
    const int r = m_loop.exec(QEventLoop::DialogExec);
    hide();
    return r;
}

TitleLabel* TopWidget::titleLabel() const
{
    return m_titleLabel;
}

IconLabel* TopWidget::iconLabel() const
{
    return m_iconLabel;
}

void TopWidget::accept()
{
    m_loop.exit(1);
}

// Outside exec the window is only hidden, so the close button and Escape still work on a window
// shown without exec.
void TopWidget::reject()
{
    if (m_loop.isRunning())
        m_loop.exit(0);
    else
        hide();
}

void TopWidget::closeEvent(QCloseEvent* e)
{
    // Ends a running exec with 0, then lets the close go on as usual.
    if (m_loop.isRunning())
        m_loop.exit(0);
    QFrame::closeEvent(e);
}

} // namespace QMWidgets
