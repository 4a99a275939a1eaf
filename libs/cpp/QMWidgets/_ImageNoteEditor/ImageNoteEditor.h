#pragma once

#include <QFrame>

class QAction;
class QPushButton;
class QScrollArea;

namespace QMWidgets {

class ImageNoteWorkArea;
class NoteEditDragPreview;

// The window of the screenshot note editor: the work area in a scroll area,
// a column of drawing tools with the drag preview on the left and a bar of
// buttons on top. It asks before unsaved annotations would be lost.
class ImageNoteEditor : public QFrame
{
    Q_OBJECT

public:
    explicit ImageNoteEditor(QWidget* parent = nullptr);

    ImageNoteWorkArea* workArea() const;
    NoteEditDragPreview* dragPreview() const;

signals:
    void changed();
    void shown();
    void doNewScreenShot();

public slots:
    // Sizes the window to the picture (within two thirds of the desktop) and shows it.
    void slotSetPixmap(const QPixmap& pixmap);
    void slotAbout();
    void slotSetThikness(QAction* action);
    void slotSetDashLine(bool dash);
    void slotSetDrawTool(QAction* action);
    void slotSetFont();
    void slotSetPenTool();
    void slotSetEraserTool();
    void slotSetHighlighterTool();
    void slotSetRectangleTool();
    void slotSetFilledRectangleTool();
    void slotSetBlurRectangleTool();
    void slotSetOvalTool();
    void slotSetFilledOvalTool();
    void slotSetLineTool();
    void slotSetArrowTool();
    void slotSetTextTool();
    void slotChanged();
    void slotNewScreenShot();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private slots:
    // Quit from the bar or the application menu: asks about unsaved changes first.
    void slotQuit();

private:
    QPushButton* toolButton(const QString& name, const QString& toolTip);

    ImageNoteWorkArea* m_workArea = nullptr;
    QScrollArea* m_scrollArea = nullptr;
    QFrame* m_toolColumn = nullptr;
    NoteEditDragPreview* m_dragPreview = nullptr;
};

} // namespace QMWidgets
