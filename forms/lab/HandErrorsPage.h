#pragma once
// The lab page "errors by hand": the main window's frame as bits that the student flips
// with the mouse or the keyboard; the receiver's check of the damaged frame at once, lit
// like the main window's lamp; beside it each flipped bit's own remainder and their XOR,
// which is the frame's remainder; and the hunt: find an error of k bits that the
// receiver cannot see, with hints one at a time and "show me one".
//
// The frame is the last one the main window sent (frameSent()), before any send the
// encoding of its current data with its current word. A newer frame replaces the shown
// one at once while nothing is flipped; otherwise "take the frame" does, so no work of
// the student is lost.
//
//   auto *page = new HandErrorsPage;
//   page->setLink(&link);
//   page->refresh(link.readSetting());
#include "forms/lab/LabPage.h"

#include "core/Hunt.h"
#include "ui_HandErrorsPage.h"

#include <vector>

class RemainderListModel;

class HandErrorsPage : public LabPage, public Ui::HandErrorsPage
{
    Q_OBJECT
public:
    explicit HandErrorsPage(QWidget *parent = nullptr);

    void frameSent(const crc8::SendOutcome &outcome) override;
    void refresh(const LabSetting &setting) override;

    // The frame shown and its word (empty before the first frame).
    const QByteArray &frame() const { return Bits->frame(); }
    int generator() const { return m_generator; }
    std::uint8_t remainder() const { return m_remainder; }
    int tries() const { return m_tries; }

public Q_SLOTS:
    void ButtonTakeClick();
    void ButtonClearClick();
    void ButtonHintClick();
    void ButtonShowOneClick();

protected:
    void changeEvent(QEvent *event) override;

private:
    void showFrame(const QByteArray &frame, int generator);
    void showCheck();
    void editFinished();
    void showChallenge();
    void explainFound(bool shown);
    void retranslate();

    RemainderListModel *m_model = nullptr;
    int m_generator = 0;
    std::vector<std::uint8_t> m_bitRemainders;
    std::uint8_t m_remainder = 0;
    crc8::HuntTable m_table;
    int m_distance = 0;

    // The newest frame the main window offers and its word: the last send, or the
    // encoding of its setting before any send.
    QByteArray m_offered;
    int m_offeredGenerator = 0;
    bool m_heardSend = false;

    int m_tries = 0;
    int m_hints = 0;
    bool m_found = false; // a k-bit miss is on the frame, found or shown
    bool m_shown = false; // "show me one" placed it
};
