#pragma once

#include <QObject>
#include <QString>

class QLabel;

namespace QMWidgets {

// The release-date update check: downloads the maker's check page, reads the
// release date from the product's line ("<key>:1.1.dd.MM.yyyy" and a line
// feed) and compares it with the application's build date. The outcome is
// shown in an UpdaterDialog; when silent, only a newer version is shown.
class Updater : public QObject
{
    Q_OBJECT

public:
    // The check page is small; anything beyond this is not it.
    static constexpr qint64 MaximumPageSize = 256 * 1024;
    static constexpr int DefaultTimeLimit = 15000;

    explicit Updater(bool silent, QObject* parent = nullptr);

    // The check itself, with waitLabel hidden before any dialog shows; true
    // when a non-empty page arrived.
    bool doUpdate(QLabel* waitLabel);

    // Milliseconds after which a download that has not finished is given up.
    void setTimeLimit(int ms);

public slots:
    // A whole check with the wait label on screen.
    void slotUpdate();
    void setMagicString(QString magic);
    void setUpdatesCheckLink(QString link);

private:
    void showOutcome(QLabel* waitLabel, const QString& text, const QString& picture);

    bool silent;
    QString magicString;
    QString updatesCheckLink;
    int timeLimit = DefaultTimeLimit;
};

} // namespace QMWidgets
