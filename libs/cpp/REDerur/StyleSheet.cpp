/*
 * Builds the application style sheet from a compiled-in template whose sizes are placeholder
 * tokens. Each token is replaced by a pixel size, a compact one on a small screen, and the result
 * is set on the whole application. styleSheetTemplate reads the raw text, and screenFraction gives
 * a share of the smaller screen side.
 */
#include "StyleSheet.h"

#include "QMWidgets/App.h"

#include <QFile>
#include <QPair>
#include <QVector>

static void initStyleSheetResources()
{
    Q_INIT_RESOURCE(StyleSheet);
    Q_INIT_RESOURCE(sheetPictures);
    // The note finder staff's accidental buttons.
    Q_INIT_RESOURCE(staffPictures);
}

namespace REDerur {

void applyStyleSheet()
{
    initStyleSheetResources();

    // Replaced in this order; the first, second and fourth shrink on a small screen.
    QVector<QPair<QString, QString>> values = {
        {QStringLiteral("<!PANEL_BUTTON_MINWIDTH!>"), QStringLiteral("32px")},
        {QStringLiteral("<!PANEL_BUTTON_MINHEIGHT!>"), QStringLiteral("32px")},
        {QStringLiteral("<!PUSHBUTTON_FONTSIZE!>"), QStringLiteral("14px")},
        {QStringLiteral("<!TRANSPOSER_BUTTON_FONTSIZE!>"), QStringLiteral("14px")},
        {QStringLiteral("<!TabHeight!>"), QStringLiteral("40px")},
        {QStringLiteral("<!TabWidth!>"), QStringLiteral("55px")},
        {QStringLiteral("<!TabFontSize!>"), QStringLiteral("12px")},
        {QStringLiteral("<!PlayButtonSize!>"), QStringLiteral("48px")},
        {QStringLiteral("<!PanelButtonFontSize!>"), QStringLiteral("16px")},
        {QStringLiteral("<!ToolButonHeight!>"), QStringLiteral("32px")},
        {QStringLiteral("<!ToolButonWidth!>"), QStringLiteral("50px")},
        {QStringLiteral("<!PushButtonHeight!>"), QStringLiteral("32px")},
        {QStringLiteral("<!ToolMenuSize!>"), QStringLiteral("44px")},
        {QStringLiteral("<!ItemSize!>"), QStringLiteral("64px")},
        {QStringLiteral("<!InstrumentsButonWidth!>"), QStringLiteral("128px")},
        {QStringLiteral("<!TabScrollerWidth!>"), QStringLiteral("40px")},
    };
    // The indexes follow the list's order, so inserting an entry above the fourth shifts which
    // sizes shrink.
    if (QMWidgets::App::instance()->isSmallScreen()) {
        values[0].second = QStringLiteral("28px");
        values[1].second = QStringLiteral("28px");
        values[3].second = QStringLiteral("11px");
    }

    QString sheet = styleSheetTemplate();
    // Each token is replaced everywhere it occurs; a token missing from the list stays in the
    // sheet as literal text.
    for (const auto& value : values)
        sheet.replace(value.first, value.second, Qt::CaseSensitive);
    qApp->setStyleSheet(sheet);
}

QString styleSheetTemplate()
{
    // Registered here too, so the template can be read without applyStyleSheet having run.
    initStyleSheetResources();
    QFile file(QStringLiteral(":/libs/cpp/REDerur/StyleSheet.qss"));
    file.open(QIODevice::ReadOnly | QIODevice::Text); // compiled in: cannot fail
    return QString::fromUtf8(file.readAll());
}

int screenFraction(int divisor)
{
    // Integer division: a smaller side of 768 with divisor 10 gives 76.
    return QMWidgets::App::instance()->minScreenSide() / divisor;
}

} // namespace REDerur
