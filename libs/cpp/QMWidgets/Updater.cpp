/*
 * Checks a web page for a newer release. doUpdate downloads the page within the time limit, looks
 * for magicString followed by ":1.1.", and compares the date after it with the application's build
 * date. A newer date shows a dialog even when silent; the other outcomes show one only when not
 * silent. slotUpdate shows a wait label for the duration of doUpdate.
 */
#include "Updater.h"

#include "App.h"
#include "MakerSite.h"
#include "UpdaterDialog.h"
#include "WaitLabel.h"
#include "QMRequest/Downloader.h"

#include <QDate>
#include <QLabel>
#include <QPixmap>

namespace QMWidgets {

namespace {
const QString kAvailable = QStringLiteral(":/pix/update_available.png");
const QString kNotAvailable = QStringLiteral(":/pix/update_not_available.png");

// The page as text, read up to its first zero byte.
QString pageText(const QByteArray& body)
{
    // qstrnlen stops at the first zero byte or at the size, so a body without a zero byte is taken
    // whole.
    return QString::fromUtf8(body.constData(), int(qstrnlen(body.constData(), uint(body.size()))));
}
}

Updater::Updater(bool silent, QObject* parent)
    : QObject(parent)
    , silent(silent)
    , magicString(QStringLiteral("Ostrana"))
    , updatesCheckLink(MakerSite::site() + QStringLiteral("/updates.htm"))
{
}

void Updater::setMagicString(QString magic)
{
    magicString = magic;
}

void Updater::setUpdatesCheckLink(QString link)
{
    updatesCheckLink = link;
}

void Updater::setTimeLimit(int ms)
{
    timeLimit = ms;
}

void Updater::slotUpdate()
{
    // A stack object, hidden once doUpdate returns, whatever the outcome.
    WaitLabel wait(tr("<H1><CENTER>Searching for the updates<BR>Please, wait ...</CENTER></H1>"));
    wait.show();
    doUpdate(&wait);
    wait.hide();
}

void Updater::showOutcome(QLabel* waitLabel, const QString& text, const QString& picture)
{
    // The wait label is hidden before the dialog's own modal loop starts.
    if (waitLabel)
        waitLabel->hide();
    UpdaterDialog dialog;
    dialog.setText(text);
    dialog.setPixmap(QPixmap(picture));
    dialog.exec();
}

bool Updater::doUpdate(QLabel* waitLabel)
{
    qDebug("!!!doUpdate()");

    QString page;
    {
        // Every way the server can fail ends within the time limit, empty.
        QMRequest::Downloader downloader;
        downloader.setMaximumSize(MaximumPageSize);
        downloader.setInactivityTimeout(timeLimit);
        downloader.setTimeLimit(timeLimit);
        page = pageText(downloader.download(updatesCheckLink, QEventLoop::ProcessEventsFlags()));
    }

    // An empty page covers every download failure and is the only case that returns false.
    if (page.isEmpty()) {
        if (!silent)
            showOutcome(waitLabel, tr("No internet connection is available.\nTry to go to the update web page?"),
                kNotAvailable);
        return false;
    }

    const QString latest = tr("<CENTER>You are using the latest version available.<BR>Go to the updates web page?</CENTER>");
    const QString key = magicString + QStringLiteral(":1.1.");
    const int found = page.indexOf(key, 0, Qt::CaseSensitive);
    if (found < 0) {
        if (!silent) {
            qDebug("XXX5");
            showOutcome(waitLabel, latest, kNotAvailable);
        }
        return true;
    }

    const int start = found + key.size();
    const int end = page.indexOf(QLatin1Char('\n'), start);
    // No line feed after the key: nothing is shown, even when not silent.
    if (end < 0)
        return true;

    // Exactly a date: a carriage return before the line feed spoils it.
    const QDate released = QDate::fromString(page.mid(start, end - start), QStringLiteral("dd.MM.yyyy"));
    const App* app = App::instance();
    const QDate built = app ? app->buildDate() : QDate();
    // An unreadable date or a missing build date counts as no newer version.
    if (released.isValid() && built.isValid() && released > built)
        showOutcome(waitLabel, tr("The newer version of Ostrana is available.\nGo to the updates web page?"), kAvailable);
    else if (!silent)
        showOutcome(waitLabel, latest, kNotAvailable);
    return true;
}

} // namespace QMWidgets
