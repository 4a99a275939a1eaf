/*
 * Builds the share dialog: a headline naming the application, the share panel centred, and a close
 * button that accepts the dialog. layoutPanelDialog does the arrangement for any panel; TellDialog
 * only supplies its text and a new TellWidget.
 */
#include "TellDialog.h"

#include "App.h"
#include "TellWidget.h"
#include "WidgetStyle.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace QMWidgets {

void layoutPanelDialog(QDialog* dialog, QLabel* message, QWidget* panel, const QString& closeText)
{
    auto* closeButton = new QPushButton(closeText);
    stylePushButton(closeButton);
    QObject::connect(closeButton, SIGNAL(clicked()), dialog, SLOT(accept()));

    auto* panelRow = new QHBoxLayout;
    panelRow->setSpacing(7);
    panelRow->setContentsMargins(15, 15, 15, 15);
    panelRow->addStretch(1);
    panelRow->addWidget(panel);
    panelRow->addStretch(1);

    // On a small screen the row is a column, so the stretches sit above and below the button
    // instead of beside it.
    QBoxLayout* buttonRow = App::instance()->isSmallScreen() ? static_cast<QBoxLayout*>(new QVBoxLayout)
                                                             : new QHBoxLayout;
    buttonRow->setContentsMargins(10, 10, 10, 10);
    buttonRow->setSpacing(7);
    buttonRow->addStretch(1);
    buttonRow->addWidget(closeButton);
    buttonRow->addStretch(1);

    // Passing dialog makes this its top layout, so the dialog takes ownership of the rows and
    // widgets added below.
    auto* layout = new QVBoxLayout(dialog);
    layout->setSpacing(7);
    layout->setContentsMargins(10, 10, 10, 10);
    if (message)
        layout->addWidget(message);
    layout->addLayout(panelRow);
    layout->addLayout(buttonRow);
}

TellDialog::TellDialog(QWidget* parent)
    : QDialog(parent)
{
    const QString appName = QCoreApplication::applicationName();
    setWindowTitle(QStringLiteral("Share ") + appName);
    setObjectName(QStringLiteral("Dialog"));

    const bool small = App::instance()->isSmallScreen();
    // The heading is H4 on a small screen and H1 otherwise; the application name goes in quotes
    // between the two translated parts.
    auto* message = new QLabel(QStringLiteral("<CENTER>") + (small ? QStringLiteral("<H4>") : QStringLiteral("<H1>"))
                               + tr("If you like<br>\"") + appName + QStringLiteral("\",")
                               + tr("<br>please share it with your friends.<br>Thanks!")
                               + (small ? QStringLiteral("</H4>") : QStringLiteral("</H1>")) + QStringLiteral("</CENTER>"));
    layoutPanelDialog(this, message, new TellWidget, tr("&Close"));
}

} // namespace QMWidgets
