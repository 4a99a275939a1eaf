#pragma once

#include <QEventLoop>
#include <QFrame>

class QAction;
class QBoxLayout;
class QMovie;
class QPushButton;
class QVBoxLayout;

namespace QMWidgets {

class IconLabel;
class TitleLabel;

// A top-level window without the system frame that draws its own title bar
// and runs modally like a dialog. Subclasses fill contentLayout().
class TopWidget : public QFrame
{
    Q_OBJECT

public:
    explicit TopWidget(bool withPanel, QWidget* parent = nullptr);

    QBoxLayout* contentLayout();
    void setTitle(const QString& t);
    void setTitleHeight(int h);
    void setIcon(const QPixmap& p);

    void hideCloseButton();
    void hideMaximizeButton();
    void hideMinimizeButton();
    void showCloseButton();
    void showMaximizeButton();
    void showMinimizeButton();

    // The overlay window belongs to the title bar from now on.
    void setTitleOverlay(QWidget* w, const QPoint& offset);
    void setTitleOverlay(QMovie* movie, const QPoint& offset);
    void setTitleOverlay(const QPixmap& p, const QPoint& offset);

    // Shows the window modally until accept() (1) or reject() (0).
    int exec();

    TitleLabel* titleLabel() const;
    IconLabel* iconLabel() const;

public slots:
    void accept();
    void reject();

protected:
    // A window closed by the window system ends a running exec() as rejected.
    void closeEvent(QCloseEvent* e) override;

private:
    QVBoxLayout* m_contentBox = nullptr;
    QPushButton* m_closeButton = nullptr;
    QPushButton* m_maximizeButton = nullptr;
    QPushButton* m_minimizeButton = nullptr;
    TitleLabel* m_titleLabel = nullptr;
    IconLabel* m_iconLabel = nullptr;
    QEventLoop m_loop;
    QAction* m_escapeAction = nullptr;
};

} // namespace QMWidgets
