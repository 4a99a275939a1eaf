/*
 * Shows an about dialog with two pages in one window. The info page is a framed logo above a black
 * strip of HTML from aboutText(); the legal page is a text browser filled with the application's
 * credits. The legal button swaps the pages through showInfoPage, which freezes the window at its
 * size. Ok closes the dialog and turns back to the info page, so every later showing starts there.
 * A missing App instance leaves the date and credits empty instead of failing.
 */
#include "AboutDialog.h"

#include "App.h"
#include "MakerSite.h"
#include "WidgetStyle.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>

namespace QMWidgets {

namespace {

// Stretches on both sides centre the widget in the row whatever its width.
QHBoxLayout* centredRow(QWidget* w)
{
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(w);
    row->addStretch(1);
    return row;
}

} // namespace

AboutDialog::AboutDialog(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("AboutDialog"));
    // CustomizeWindowHint drops the default decorations, leaving only the title bar and system
    // menu.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::CustomizeWindowHint);
    setWindowTitle(QCoreApplication::applicationName() + tr(" Info"));

    m_logoLabel = new QLabel;
    m_logoLabel->setObjectName(QStringLiteral("LogoLabel"));
    m_logoLabel->setFixedSize(290, 290);
    m_logoLabel->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    m_logoLabel->setLineWidth(5);
    m_logoLabel->setAutoFillBackground(true);

    m_legalButton = new QPushButton(tr("&Legal Notices"));
    auto* okButton = new QPushButton(tr("&Ok"));
    stylePushButton(m_legalButton);
    stylePushButton(okButton);
    connect(m_legalButton, &QPushButton::clicked, this, &AboutDialog::slotLegalNoticesClicked);
    connect(okButton, &QPushButton::clicked, this, &AboutDialog::slotOkClicked);

    m_infoLabel = new QLabel;
    // Black, to match the BGCOLOR of the HTML in aboutText().
    m_infoLabel->setStyleSheet(QStringLiteral("background: black;"));
    // Lets the site link open in the external browser instead of only emitting a signal.
    m_infoLabel->setOpenExternalLinks(true);
    m_infoLabel->setFixedHeight(85);
    m_infoLabel->setText(aboutText());

    m_legalBrowser = new QTextBrowser;
    m_legalBrowser->setReadOnly(true);
    m_legalBrowser->setOpenExternalLinks(true);
    m_legalBrowser->hide();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(5);
    layout->addLayout(centredRow(m_logoLabel));
    layout->addWidget(m_infoLabel);
    layout->addWidget(m_legalBrowser);
    layout->addLayout(centredRow(m_legalButton));
    layout->addLayout(centredRow(okButton));

    okButton->setFocus(Qt::OtherFocusReason);
}

QString AboutDialog::aboutText()
{
    const App* app = App::instance();
    // Without an App the date is invalid, and both of its toString calls give empty text.
    const QDate built = app ? app->buildDate() : QDate();
    const QString site = MakerSite::site();
    const QString host = QUrl(site).host();
    const bool hidden = app && app->isPromotionHidden();

    QString text = QStringLiteral("<BODY BGCOLOR=#000000><FONT COLOR=#00A0E0 SIZE=2><CENTER>");
    text += QCoreApplication::applicationName() + QStringLiteral(" v") + QCoreApplication::applicationVersion();
    text += QLatin1Char(' ') + tr("Build:") + QLatin1Char(' ') + built.toString(QStringLiteral("dd.MM.yyyy"));
    text += QStringLiteral("<BR>") + tr("Copyright") + QStringLiteral(" (c) ") + built.toString(QStringLiteral("yyyy"))
        + QStringLiteral(", ") + QCoreApplication::organizationName().toUpper() + QStringLiteral(" <BR>");
    // A link takes the palette's dark link blue, unreadable on the black strip,
    // unless it carries the strip's colour itself.
    if (hidden)
        text += host + QStringLiteral("<BR>");
    else
        text += QStringLiteral("<A HREF=\"") + site + QStringLiteral("\"><FONT COLOR=#00A0E0>") + host
            + QStringLiteral("</FONT></A><BR>");
    // The logo is read from the Qt resource system, not from the file system.
    text += QStringLiteral("<IMG SRC=\":/pix/tessarologo.png\"></CENTER>");
    return text;
}

void AboutDialog::showInfoPage(bool info)
{
    // Taken before any page is hidden or shown, so setFixedSize below keeps the window at its
    // present size instead of letting the layout resize it for the other page.
    const QSize current = size();
    m_infoLabel->setVisible(info);
    m_logoLabel->setVisible(info);
    m_legalBrowser->setVisible(!info);
    if (info) {
        m_legalButton->setText(tr("&Legal Notices"));
    } else {
        m_legalButton->setText(tr("&Hide"));
        const App* app = App::instance();
        // The credits are reloaded each time the legal page opens.
        m_legalBrowser->setHtml(QStringLiteral("<BODY><CENTER>") + (app ? app->creditsText() : QString())
                                + QStringLiteral("</CENTER></BODY>"));
    }
    setFixedSize(current);
}

void AboutDialog::slotLegalNoticesClicked()
{
    // The logo's visibility serves as the page state: visible means the info page is showing.
    showInfoPage(!m_logoLabel->isVisible());
}

void AboutDialog::slotOkClicked()
{
    close();
    showInfoPage(true);
}

} // namespace QMWidgets
