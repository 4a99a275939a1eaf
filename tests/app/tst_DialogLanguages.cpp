// The program's dialogs in each of its languages, styled as the program styles
// them: every button lies inside its dialog and has room for its whole text,
// and the about strip speaks the language.

#include "TestMain.h"
#include "ScreenSize.h"

#include "QMWidgets/AboutDialog.h"
#include "QMWidgets/HelpDialog.h"
#include "QMWidgets/RateReminderDialog.h"
#include "QMWidgets/TranslationsManager.h"
#include "REDerur/FavoritesDeleteDlg.h"
#include "REDerur/StyleSheet.h"

#include <QFontMetrics>
#include <QPushButton>
#include <QTextDocument>

#include <functional>

namespace {

using DialogMaker = std::function<QDialog*()>;

// Builds the help dialog with one English slide; the caller owns the result.
QDialog* introduction()
{
    auto* dialog = new QMWidgets::HelpDialog;
    dialog->addSlide(QStringLiteral("Resources/ArpelioSlide0_en.jpg"));
    return dialog;
}

QDialog* favoritesDelete()
{
    auto* dialog = new REDerur::FavoritesDeleteDlg;
    dialog->addName(QStringLiteral("Blues in A"));
    return dialog;
}

} // namespace

// Registers DialogMaker with the meta-type system, which addColumn<DialogMaker> and QFETCH need to
// keep the maker in a data row.
Q_DECLARE_METATYPE(DialogMaker)

class TestDialogLanguages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void buttonsFit_data();
    void buttonsFit();
    void aboutStripTranslated_data();
    void aboutStripTranslated();
};

void TestDialogLanguages::initTestCase()
{
    // The catalogues are compiled into the program's static library.
    Q_INIT_RESOURCE(translations);
}

// Runs after every row, failing or not, and restores the empty style sheet, English and
// NeverShowItAgain false, so one row's language or styling never carries into the next.
void TestDialogLanguages::cleanup()
{
    qApp->setStyleSheet(QString());
    QMWidgets::TranslationsManager::instance()->setLanguage(QStringLiteral("en"));
    QMWidgets::App::instance()->setValue(QStringLiteral("NeverShowItAgain"), false);
}

// 3 languages times 4 dialogs times 2 screen settings give 24 rows, named like "favorites delete
// ru small".
void TestDialogLanguages::buttonsFit_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("small");
    QTest::addColumn<DialogMaker>("make");
    const QList<QPair<const char*, DialogMaker>> dialogs = {
        {"introduction", introduction},
        {"about", [] { return new QMWidgets::AboutDialog; }},
        {"rate reminder", [] { return new QMWidgets::RateReminderDialog; }},
        {"favorites delete", favoritesDelete},
    };
    for (const char* language : {"en", "de", "ru"}) {
        for (const auto& dialog : dialogs) {
            QTest::addRow("%s %s", dialog.first, language) << QString::fromLatin1(language) << false << dialog.second;
            QTest::addRow("%s %s small", dialog.first, language) << QString::fromLatin1(language) << true << dialog.second;
        }
    }
}

// A button cut by the dialog's edge, or narrower than its text asks for,
// shows part of its text.
void TestDialogLanguages::buttonsFit()
{
    QFETCH(QString, language);
    QFETCH(bool, small);
    QFETCH(DialogMaker, make);
    // Built before the dialog and kept to the end of the function, so whatever screen it sets up
    // is in force while the dialog is made and measured.
    ArpelioTest::ScreenSize screen(small);
    // Language first, then the style sheet, both before make() runs, so the dialog builds with
    // translated texts and is measured under the program's styling.
    QMWidgets::TranslationsManager::instance()->setLanguage(language);
    REDerur::applyStyleSheet();

    QScopedPointer<QDialog> dialog(make());
    dialog->show();
    // Sizes and positions are only final once the window is exposed; measuring earlier could read
    // geometry not yet laid out.
    QVERIFY(QTest::qWaitForWindowExposed(dialog.data()));
    const QList<QPushButton*> buttons = dialog->findChildren<QPushButton*>();
    int shown = 0;
    for (const QPushButton* button : buttons) {
        // Hidden buttons and buttons without text are skipped and not counted, since neither shows
        // text that could be cut.
        if (!button->isVisible() || button->text().isEmpty())
            continue;
        ++shown;
        // Maps the button's top-left corner through its parents into dialog coordinates; a button
        // sticking out by one pixel on any side fails contains().
        const QRect place(button->mapTo(dialog.data(), QPoint(0, 0)), button->size());
        QVERIFY2(dialog->rect().contains(place),
                 qPrintable(QStringLiteral("\"%1\" at %2,%3 %4x%5 outside %6x%7")
                                .arg(button->text())
                                .arg(place.x())
                                .arg(place.y())
                                .arg(place.width())
                                .arg(place.height())
                                .arg(dialog->width())
                                .arg(dialog->height())));
        // The sheet's focused look draws the common dialog button in bold 15 px,
        // wider than the font the button measures itself with.
        int needed = button->sizeHint().width();
        // Only buttons named "PushButton" get the extra width. A text 50 px wide in the button's
        // own font and 62 px in bold 15 px raises needed by 12; qMax keeps a narrower focused font
        // from lowering it.
        if (button->objectName() == QLatin1String("PushButton")) {
            QFont focused = button->font();
            focused.setBold(true);
            focused.setPixelSize(15);
            QString shown = button->text();
            // The ampersand only marks the shortcut letter and is not drawn, so it is left out of
            // the measured text.
            shown.remove(QLatin1Char('&'));
            needed += qMax(0, QFontMetrics(focused, button).horizontalAdvance(shown)
                                  - button->fontMetrics().horizontalAdvance(shown));
        }
        QVERIFY2(button->width() >= needed,
                 qPrintable(QStringLiteral("\"%1\" %2 wide for %3").arg(button->text()).arg(button->width()).arg(needed)));
    }
    // Each dialog must show at least two texted buttons, so one whose buttons never appear cannot
    // pass with nothing checked.
    QVERIFY(shown >= 2);
}

void TestDialogLanguages::aboutStripTranslated_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("de") << "de";
    QTest::newRow("ru") << "ru";
}

void TestDialogLanguages::aboutStripTranslated()
{
    QFETCH(QString, language);
    QMWidgets::TranslationsManager::instance()->setLanguage(language);
    // Parsing the HTML leaves only the text a reader sees, so tag names and attributes cannot
    // match the words.
    QTextDocument strip;
    strip.setHtml(QMWidgets::AboutDialog::aboutText());
    const QString shown = strip.toPlainText();
    for (const char* english : {"Build", "Copyright"})
        QVERIFY2(!shown.contains(QLatin1String(english)), qPrintable(shown));
}

ARPELIO_TEST_MAIN(TestDialogLanguages)
#include "tst_DialogLanguages.moc"
