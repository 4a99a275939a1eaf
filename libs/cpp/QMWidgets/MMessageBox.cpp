/*
 * Implements a modal message box as a plain dialog with an icon chosen by a numeric type, a
 * word-wrapped text, and buttons built from a fixed table of standard buttons. Each button's
 * clicked signal goes to a slot that ends the dialog with the matching QMessageBox::StandardButton
 * value, so exec() returns that value. The four static helpers information, warning, critical and
 * question all go through run. run creates the box, runs it modally and deletes it again. Their
 * default-button argument is unnamed and not used.
 */
#include "MMessageBox.h"

#include "App.h"
#include "WidgetStyle.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStyle>

namespace QMWidgets {

namespace {

// Ties one standard button flag to its untranslated caption and to the slot that closes the box
// with that flag.
struct ButtonSpec
{
    QMessageBox::StandardButton flag;
    const char* text;
    // A member slot of MMessageBox, handed to connect with the box itself as receiver.
    void (MMessageBox::*slot)();
};

// The order in which the buttons stand in the row.
const ButtonSpec kButtons[] = {
    { QMessageBox::Ok, QT_TRANSLATE_NOOP("QMWidgets::MMessageBox", "Ok"), &MMessageBox::slotOk },
    { QMessageBox::Cancel, QT_TRANSLATE_NOOP("QMWidgets::MMessageBox", "Cancel"), &MMessageBox::slotCancel },
    { QMessageBox::No, QT_TRANSLATE_NOOP("QMWidgets::MMessageBox", "No"), &MMessageBox::slotNo },
    { QMessageBox::Yes, QT_TRANSLATE_NOOP("QMWidgets::MMessageBox", "Yes"), &MMessageBox::slotYes },
    { QMessageBox::Abort, QT_TRANSLATE_NOOP("QMWidgets::MMessageBox", "Abort"), &MMessageBox::slotAbort },
    { QMessageBox::Retry, QT_TRANSLATE_NOOP("QMWidgets::MMessageBox", "Retry"), &MMessageBox::slotRetry },
    { QMessageBox::Ignore, QT_TRANSLATE_NOOP("QMWidgets::MMessageBox", "Ignore"), &MMessageBox::slotIgnore },
    { QMessageBox::YesToAll, QT_TRANSLATE_NOOP("QMWidgets::MMessageBox", "YesAll"), &MMessageBox::slotYesAll },
    { QMessageBox::NoToAll, QT_TRANSLATE_NOOP("QMWidgets::MMessageBox", "NoAll"), &MMessageBox::slotNoAll },
};

// True only when an application object exists and reports a small screen.
bool smallScreen()
{
    const App* app = App::instance();
    return app && app->isSmallScreen();
}

} // namespace

MMessageBox::MMessageBox(int type, const QString& title, const QString& text, QMessageBox::StandardButtons buttons,
                         QWidget* parent)
    : QDialog(parent)
{
    setMinimumSize(300, 200);
    setObjectName(QStringLiteral("MessageBox"));
    setWindowTitle(title);

    m_textLabel = new QLabel;
    m_textLabel->setWordWrap(true);
    m_textLabel->setText(text);

    // Unknown types give a null pixmap, so the icon label is fixed at 5 by 5 pixels (0 + 5 on each
    // side).
    const QPixmap icon = standardIcon(type);
    m_iconLabel = new QLabel;
    m_iconLabel->setPixmap(icon);
    m_iconLabel->setFixedSize(icon.width() + 5, icon.height() + 5);

    // On a small screen the buttons stand in a column, otherwise in a row. Both box kinds share
    // the same filling code below.
    QBoxLayout* buttonRow = smallScreen() ? static_cast<QBoxLayout*>(new QVBoxLayout)
                                          : static_cast<QBoxLayout*>(new QHBoxLayout);
    buttonRow->setContentsMargins(1, 1, 1, 1);
    buttonRow->setSpacing(3);
    // With this stretch and the one after the loop, the buttons sit centred in their row or
    // column.
    buttonRow->addStretch(1);
    for (const ButtonSpec& spec : kButtons) {
        // Only buttons whose flag is set are added, and they appear in the table's order. An empty
        // set gives a box with no button; Escape then still closes it, with result 0.
        if (!buttons.testFlag(spec.flag))
            continue;
        // tr here uses the class's own context, the same one the table names in QT_TRANSLATE_NOOP,
        // so each caption is translated when the box is built.
        auto* button = new QPushButton(tr(spec.text));
        buttonRow->addWidget(button);
        connect(button, &QPushButton::clicked, this, spec.slot);
        stylePushButton(button);
    }
    buttonRow->addStretch(1);

    auto* messageRow = new QHBoxLayout;
    messageRow->setContentsMargins(1, 1, 1, 1);
    messageRow->setSpacing(1);
    messageRow->addWidget(m_iconLabel);
    messageRow->addWidget(m_textLabel);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(5, 5, 5, 5);
    layout->setSpacing(5);
    layout->addLayout(messageRow);
    layout->addLayout(buttonRow);
}

QPixmap MMessageBox::standardIcon(int type)
{
    QStyle::StandardPixmap sp;
    // Types 1 to 4 map to information, warning, critical and question. Any other value returns an
    // empty pixmap without asking the style.
    switch (type) {
    case 1:
        sp = QStyle::SP_MessageBoxInformation;
        break;
    case 2:
        sp = QStyle::SP_MessageBoxWarning;
        break;
    case 3:
        sp = QStyle::SP_MessageBoxCritical;
        break;
    case 4:
        sp = QStyle::SP_MessageBoxQuestion;
        break;
    default:
        return QPixmap();
    }
    return QApplication::style()->standardPixmap(sp);
}

int MMessageBox::run(int type, QWidget* parent, const QString& title, const QString& text,
                     QMessageBox::StandardButtons buttons)
{
    // Guarded: the parent may take the box with it while it runs.
    QPointer<MMessageBox> box = new MMessageBox(type, title, text, buttons, parent);
    // exec blocks in a local event loop until a slot calls done or the box is rejected. Rejection
    // yields 0.
    const int result = box->exec();
    // data() is null if the box was destroyed along with its parent during exec, and deleting null
    // does nothing.
    delete box.data();
    return result;
}

int MMessageBox::information(QWidget* parent, const QString& title, const QString& text,
                             QMessageBox::StandardButtons buttons, QMessageBox::StandardButton)
{
    // The type number picks the icon through standardIcon: 1 information, 2 warning, 3 critical, 4
    // question.
    return run(1, parent, title, text, buttons);
}

int MMessageBox::warning(QWidget* parent, const QString& title, const QString& text,
                         QMessageBox::StandardButtons buttons, QMessageBox::StandardButton)
{
    return run(2, parent, title, text, buttons);
}

int MMessageBox::critical(QWidget* parent, const QString& title, const QString& text,
                          QMessageBox::StandardButtons buttons, QMessageBox::StandardButton)
{
    return run(3, parent, title, text, buttons);
}

int MMessageBox::question(QWidget* parent, const QString& title, const QString& text,
                          QMessageBox::StandardButtons buttons, QMessageBox::StandardButton)
{
    return run(4, parent, title, text, buttons);
}

void MMessageBox::slotOk()
{
    // done ends exec with this code, so the caller receives QMessageBox::Ok's value.
    done(QMessageBox::Ok);
}

void MMessageBox::slotCancel()
{
    done(QMessageBox::Cancel);
}

void MMessageBox::slotYes()
{
    done(QMessageBox::Yes);
}

void MMessageBox::slotNo()
{
    done(QMessageBox::No);
}

void MMessageBox::slotAbort()
{
    done(QMessageBox::Abort);
}

void MMessageBox::slotRetry()
{
    done(QMessageBox::Retry);
}

void MMessageBox::slotIgnore()
{
    done(QMessageBox::Ignore);
}

void MMessageBox::slotYesAll()
{
    done(QMessageBox::YesToAll);
}

void MMessageBox::slotNoAll()
{
    done(QMessageBox::NoToAll);
}

} // namespace QMWidgets
