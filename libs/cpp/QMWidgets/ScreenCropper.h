#pragma once

#include <QDateTime>
#include <QFrame>
#include <QPixmap>

#include <functional>

namespace QMWidgets {

// Shows a frozen picture of the desktop; the user drags a rectangle over it
// and gets the cropped picture, which can then be saved as a PNG file.
class ScreenCropper : public QFrame
{
    Q_OBJECT

public:
    explicit ScreenCropper(QWidget* parent = nullptr);
    ~ScreenCropper() override;

    virtual void setupSaveLocation();

    void setHelpText(const QString& text);
    void refreshShownPixmap();
    void setShowMode(int mode);
    QPixmap croppedPixmap() const;
    // The built-in instruction, drawn while no custom help text is set.
    virtual QString helpText() const;
    QString shortHelpText() const;
    QString saveFolder() const;

    // Where the desktop picture comes from; empty means the real desktop.
    void setDesktopSource(const std::function<QPixmap()>& source);
    // The clock that names saved files; empty means the local time.
    void setClock(const std::function<QDateTime()>& clock);

signals:
    void done();
    void done(const QPixmap& picture);
    void saved();
    void saveFailed(const QString& message);
    void closed();
    void escaped();

public slots:
    virtual void grabScreen();
    virtual void slotClose();
    void slotSave();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

    QPixmap desktopPicture() const;
    // One application override cursor while the window is in use: the first
    // call sets it, later calls change its shape, restoreCursor() removes it.
    void overrideCursor(Qt::CursorShape shape);
    void restoreCursor();
    void clearSaveLocation();
    void drawInstructionBox(QPainter& p, int pixelSize, double widthDivisor);

    QPixmap m_screenPixmap;
    bool m_selecting = false;
    QPoint m_selectionStart;
    QPoint m_selectionEnd;
    QPixmap m_shownPixmap;
    double m_measureScale = 1.0;

private:
    QString m_saveFolder;
    QString m_saveLocationText;
    QString m_customHelpText;
    QPixmap m_cropResult;
    bool m_goToLocation = false;
    int m_showMode = 0;
    bool m_cursorOverridden = false;
    std::function<QPixmap()> m_desktopSource;
    std::function<QDateTime()> m_clock;
};

} // namespace QMWidgets
