/*
 * Declares the hand-test form; its widgets and client are created in its constructor as children
 * of the form.
 */
#pragma once

#include <QString>
#include <QWidget>

class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace QMRequest {

class FtpClient;

// A small form for trying the FTP client by hand.
class FtpGuiClient : public QWidget
{
    Q_OBJECT

public:
    explicit FtpGuiClient(QWidget* parent = nullptr);

    FtpClient* client() const;

public slots:
    void slotLogin();
    void slotGo();
    void slotCd(const QString& path);
    void slotRefresh();
    void slotItemDoubleClicked(QTreeWidgetItem* item, int column);
    void slotTest();

private:
    // Only the controls the slots need are kept; the labels and the Rfr and Test buttons belong to
    // the layouts alone.
    QLineEdit* m_host;
    QLineEdit* m_user;
    QLineEdit* m_password;
    QPushButton* m_login;
    QLineEdit* m_path;
    QPushButton* m_go;
    QTreeWidget* m_list;
    FtpClient* m_client;
};

} // namespace QMRequest
