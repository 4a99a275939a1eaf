#pragma once

#include <QObject>
#include <QString>

// What the library needs from the operating system: screen scale, the file
// manager, the autostart entry and log-off / sleep notifications.
class Os : public QObject
{
    Q_OBJECT

public:
    ~Os() override;

    static Os* instance();

    static qreal scaleFactor();

signals:
    void atSwitchToStandBy();
    void atWakeUpFromStandBy();
    void atUserLogout();

private:
    Os();

    static Os* s_instance;
};
