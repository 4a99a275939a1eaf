#pragma once

#include <QFrame>

class QBoxLayout;
class QPushButton;

namespace QMWidgets {

// Flat, checkable 190x35 button whose picture the style sheet gives by object name.
void setupSocialButton(QPushButton* button, const QString& name);
// Adds the Facebook, Twitter, VKontakte and e-mail buttons (object names: network
// + suffix) wired to the receiver's slots of the same networks; a network whose
// share address the application lacks stays hidden.
void addSocialButtons(QBoxLayout* layout, QObject* receiver, const QString& suffix);

// Share buttons: the three social networks (when the application has their
// share addresses) and a recommendation mail.
class TellWidget : public QFrame
{
    Q_OBJECT

public:
    explicit TellWidget(QWidget* parent = nullptr);

public slots:
    void slotFaceBookClicked();
    void slotTwitterClicked();
    void slotVKontakteClicked();
    void slotEmailClicked();
};

} // namespace QMWidgets
