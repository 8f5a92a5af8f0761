#pragma once
// The sender's worked example: "12" (3132H) and eight zero bits divided by 107H, the
// remainder 72H being the CRC byte that is appended. It is fixed teaching material and
// does not follow the generator or data chosen in the main window.
#include <QWidget>

class QLabel;

class TForm2 : public QWidget
{
    Q_OBJECT
public:
    explicit TForm2(QWidget *owner = nullptr);
    ~TForm2() override;

    QLabel *Image1 = nullptr; // the long division, drawn from the division's rows
    QLabel *Label1 = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *Label5 = nullptr;
    QLabel *Label6 = nullptr;
    QLabel *Image2 = nullptr;
    QLabel *Image3 = nullptr;
    QLabel *Image4 = nullptr;
    QLabel *Image5 = nullptr;

protected:
    void showEvent(QShowEvent *event) override;

private:
    bool shownBefore = false;
};

extern TForm2 *Form2;
