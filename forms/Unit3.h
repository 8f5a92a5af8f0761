#pragma once
// The receiver's worked example: the code 313272H ("12" and its CRC byte) divided by
// 107H leaves 00H, so the code arrived undamaged. Fixed teaching material, like the
// sender's example: it does not follow the main window.
#include <QWidget>

class QLabel;

class TForm3 : public QWidget
{
    Q_OBJECT
public:
    explicit TForm3(QWidget *owner = nullptr);
    ~TForm3() override;

    QLabel *Image1 = nullptr; // the long division, drawn from the division's rows
    QLabel *Label1 = nullptr;
    QLabel *Image2 = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *Image3 = nullptr;
    QLabel *Label5 = nullptr;
    QLabel *Image4 = nullptr;
    QLabel *Label6 = nullptr;
    QLabel *Label7 = nullptr;
    QLabel *Image5 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label4 = nullptr;

protected:
    void showEvent(QShowEvent *event) override;

private:
    bool shownBefore = false;
};

extern TForm3 *Form3;
