#pragma once

#include <QFrame>
#include <QPixmap>
#include <QString>
#include <QStringList>

class QSignalMapper;

namespace REDerur {

class ButtonsPanel;
class ModesPanel;
class TuneButton;
struct TunerInstrument;

// A tuner page: the instrument's picture on black, a header, and a row of
// tone buttons, each sounding its string's sample at the stored reference
// pitch. The instrument pages fill it in their constructors.
class TunerBasePage : public QFrame
{
    Q_OBJECT

public:
    explicit TunerBasePage(QWidget* parent = nullptr);

    // The narrowest a page gets while its header holds its texts.
    static constexpr int kMinimumWidth = 300;

    TuneButton* button(int id) const;
    ModesPanel* modesPanel() const;
    void setInstrumentPixmap(const QPixmap& pixmap);
    void hideCommonButtons();

public slots:
    // file: a sample path with "%1" where the reference pitch goes.
    void slotPlay(const QString& file);
    void slotSetRepeatMode(bool on);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

    // Picture, labelled tone buttons with their samples and the header's
    // links, for one instrument.
    void setUpInstrument(const TunerInstrument& instrument);

    ButtonsPanel* m_buttonsPanel;
    ModesPanel* m_modesPanel;
    QPixmap m_instrumentPixmap;
    QSignalMapper* m_toneMapper = nullptr;
    QString m_resourcesDir;

private:
    void fitHeader();
};

} // namespace REDerur
