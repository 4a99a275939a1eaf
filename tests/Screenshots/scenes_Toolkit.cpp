// The toolkit's frameless window, licence box, input and link dialogs, and
// its small fields on the application's ground.

#include "Scene.h"
#include "TestEnvironment.h"

#include "QMWidgets/AniSwitch.h"
#include "QMWidgets/EmailEdit.h"
#include "QMWidgets/InputDialog.h"
#include "QMWidgets/LicenseDialog.h"
#include "QMWidgets/LinkDialog.h"
#include "QMWidgets/ScreenLocker.h"
#include "QMWidgets/SearchFilter.h"
#include "QMWidgets/TopWidget.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

using ArpelioTest::Scene;
using ArpelioTest::Shot;

// Loads the application icon from the resources; if the resource is absent the pixmap is null and
// the title shows no icon.
QPixmap titleIcon()
{
    QPixmap p(QStringLiteral(":/appicon.png"));
    return p;
}

// The store edition centres the icon where the title stands: shown without one.
Shot topWidget(bool independent)
{
    // The edition flag is raised only while TopWidget is constructed and lowered right after, so
    // every later scene starts from false.
    ArpelioTest::setIndependent(independent);
    auto* w = new QMWidgets::TopWidget(true);
    ArpelioTest::setIndependent(false);
    w->setTitle(QStringLiteral("ArpelioLite"));
    // Only the independent edition is given an icon; the store edition stays without one, as the
    // comment above says.
    if (independent)
        w->setIcon(titleIcon());
    auto* text = new QLabel(QStringLiteral("Content below the title bar"));
    text->setAlignment(Qt::AlignCenter);
    // The label goes into the widget's content area below the title bar and is centred there.
    w->contentLayout()->addWidget(text);
    w->resize(360, 200);
    return {w, nullptr, nullptr};
}

Shot licenseDialog()
{
    auto* d = new QMWidgets::LicenseDialog;
    // HTML with a heading, a paragraph and a numbered list, so the box shows rich text formatting.
    d->setText(QStringLiteral("<h3>End-user licence agreement</h3><p>Read these terms before using the program. "
                              "By pressing Agree you accept them.</p><ol><li>The program is licensed, not sold.</li>"
                              "<li>Do not copy it beyond what the licence allows.</li></ol>"));
    d->resize(420, 320);
    return {d, nullptr, nullptr};
}

Shot inputText()
{
    // The text variant fills lineEdit; the numeric variant below uses spinBox instead.
    auto* d = new QMWidgets::InputDialog(QStringLiteral("Name of the favorite:"), nullptr, Qt::WindowFlags(), 1, 1);
    d->setWindowTitle(QStringLiteral("Favorites"));
    d->lineEdit()->setText(QStringLiteral("Blues in A"));
    return {d, nullptr, nullptr};
}

Shot inputInt()
{
    auto* d = new QMWidgets::InputDialog(QStringLiteral("Tempo (beats a minute):"), nullptr, Qt::WindowFlags(), 1, 0);
    d->setWindowTitle(QStringLiteral("Metronome"));
    // The range must come first: with QSpinBox's default range of 0..99, setValue(120) would be
    // clamped to 99.
    d->spinBox()->setRange(30, 250);
    d->spinBox()->setValue(120);
    return {d, nullptr, nullptr};
}

// The small fields, each in a row of a page.
Shot fields(bool filled)
{
    auto* page = new QFrame;
    // The object name MainPage lets style sheet rules written for that name apply to this bare
    // frame.
    page->setObjectName(QStringLiteral("MainPage"));
    auto* box = new QVBoxLayout(page);
    // Puts 12 pixels between the rows.
    box->setSpacing(12);

    auto* search = new QMWidgets::SearchFilter;
    auto* email = new QMWidgets::EmailEdit;
    box->addWidget(search);
    box->addWidget(email);
    // This field takes the focus at the end, which leaves the search filter unfocused so its hint
    // text shows.
    auto* unfocused = new QLineEdit; // takes the focus, so that the search hint shows
    box->addWidget(unfocused);
    // Four switches: off without icon, off with icon, on without icon, on with icon, each in a row
    // of its own.
    for (bool on : {false, true}) {
        for (bool icon : {false, true}) {
            auto* row = new QHBoxLayout;
            auto* s = new QMWidgets::AniSwitch;
            // The fixed size and the current size are both set to 120 by 28, so the switch has
            // that size before the layout applies it.
            s->setFixedSize(120, 28);
            s->resize(120, 28);
            s->setup(icon, on);
            row->addWidget(s);
            // The stretch keeps each switch at the left of its row.
            row->addStretch(1);
            box->addLayout(row);
        }
    }
    box->addStretch(1);
    // Filled shows a search text and a complete address; otherwise the search stays empty so its
    // hint shows, and the address has no part after the domain name.
    if (filled) {
        search->setText(QStringLiteral("maj7"));
        email->setText(QStringLiteral("ann@example.org"));
    } else {
        email->setText(QStringLiteral("ann@example"));
    }
    // The focus is set after the texts, and on the plain field rather than on either toolkit
    // field.
    unfocused->setFocus();
    page->resize(360, 300);
    return {page, nullptr, nullptr};
}

Shot screenLocker()
{
    auto* locker = new QMWidgets::ScreenLocker;
    // The unlock button is shown before slotLock is called.
    locker->showUnlockButton();
    locker->slotLock();
    return {locker, nullptr, nullptr};
}

QList<Scene> toolkitScenes()
{
    // Nine scenes; the two edition variants of the top widget are lambdas around one builder, and
    // the link dialog is built inline with no settings.
    return {
        {QStringLiteral("top_widget_store"), [] { return topWidget(false); }},
        {QStringLiteral("top_widget_independent"), [] { return topWidget(true); }},
        {QStringLiteral("license_dialog"), licenseDialog},
        {QStringLiteral("input_text"), inputText},
        {QStringLiteral("input_int"), inputInt},
        {QStringLiteral("link_dialog"), [] { return Shot{new QMWidgets::LinkDialog, nullptr, nullptr}; }},
        {QStringLiteral("toolkit_fields"), [] { return fields(false); }},
        {QStringLiteral("toolkit_fields_filled"), [] { return fields(true); }},
        {QStringLiteral("screen_locker"), screenLocker},
    };
}

} // namespace

SCREENSHOT_SCENES(toolkit, toolkitScenes);
