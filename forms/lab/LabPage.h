#pragma once
// A page of the lab window. Every page is fed the same way: it reads the main window's
// setting (generator word, data bytes, error setting) through the LabLink that start-up
// fills in, and it hears every send of the main window through frameSent(). The lab
// window hosts the pages in its tabs and runs one refresh timer for them.
//
// A page is built when its tab is first selected, so it may come long after the first
// sends: what must follow every send from the start (counts, a score) lives in the
// LabState the page reads through labState(), and the page hears the last send that made
// a frame through frameSent() right after it is built, as if it had been there.
//
// frameSent() runs once per send, also during continuous sending at about 900 sends a
// second, so a page only keeps there (O(1)) and draws in refresh(), which the lab calls
// at most ten times a second for the page in view (and for a busy one), and once when
// the page comes into view.
//
//   class TracePage : public LabPage { ... };       // forms/lab/TracePage.h/.cpp
//   addPage<TracePage>("逐位追踪");                   // one line in TFormLab
//
// A page never includes the main window: what it needs of it goes through LabLink.
#include "core/SendCycle.h"
#include "forms/lab/LabState.h"

#include <QByteArray>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

// What the lab reads of the main window, read without touching its displays.
struct LabSetting {
    int generator = 0x107;        // the word in effect, 100H..1FFH
    QByteArray data;              // the data field's code-page bytes
    crc8::ErrorSetting error;     // error count (0: none) and kind
};

// What an open lesson sheet asks to hide because it would give an answer away.
struct HiddenAnswers {
    bool crc = false;        // the CRC the sender appends
    bool missChance = false; // exact chances of a miss
    friend bool operator==(const HiddenAnswers &, const HiddenAnswers &) = default;
};

// The main window as the lab sees it. Start-up fills it in; a test may fill it with
// anything. Each member may be left empty.
struct LabLink {
    std::function<LabSetting()> readSetting;
    // Presses Send in the main window, as the user would; its frameSent() follows.
    std::function<void()> send;
    // Sends the main window's data with these frame bits flipped in place of the
    // channel's draw: encoding and verdict show there as for Send, but nothing is logged
    // or counted (the log and the miss rate count the channel's draws) and no frameSent()
    // follows. Positions outside the frame are left out.
    std::function<void(const std::vector<int> &positions)> sendDamaged;
    // Covers (or uncovers) what would give a sheet's answers away, here and in the
    // main window.
    std::function<void(const HiddenAnswers &)> hideAnswers;
    // Turns the lab to the page of this objectName.
    std::function<void(const QString &page)> showPage;
};

class LabPage : public QWidget
{
    Q_OBJECT
public:
    explicit LabPage(QWidget *parent = nullptr) : QWidget(parent) {}

    // The link is owned by the lab and outlives its pages. Called before the first refresh.
    void setLink(const LabLink *link) { m_link = link; }
    // The state shared with the lab; it outlives the page. Called before the first
    // refresh; a page made alone (a test) keeps a state of its own.
    void setLabState(LabState *state) { m_state = state; }

    // Every send of the main window, after its displays show it. Keep it O(1).
    virtual void frameSent(const crc8::SendOutcome &outcome) { Q_UNUSED(outcome); }
    // Brings the page up to date with the main window's setting now.
    virtual void refresh(const LabSetting &setting) { Q_UNUSED(setting); }
    // Work under way: true from the start of a page's work on the thread pool until the
    // page has taken its result (never in between, so whoever asks then, an export or the
    // lab's timer, sees the work as not done). A busy page keeps the refresh timer
    // running while the lab is hidden. A page cancels its work when it is destroyed.
    virtual bool busy() const { return false; }

protected:
    LabState &labState() const
    {
        if (!m_state) {
            m_ownState = std::make_unique<LabState>();
            m_state = m_ownState.get();
        }
        return *m_state;
    }
    LabSetting setting() const
    {
        return m_link && m_link->readSetting ? m_link->readSetting() : LabSetting{};
    }
    // Whether the main window can be asked to send, and the asking.
    bool canSend() const { return m_link && bool(m_link->send); }
    void requestSend() const
    {
        if (canSend())
            m_link->send();
    }
    bool canSendDamaged() const { return m_link && bool(m_link->sendDamaged); }
    void requestSendDamaged(const std::vector<int> &positions) const
    {
        if (canSendDamaged())
            m_link->sendDamaged(positions);
    }

    const LabLink *link() const { return m_link; }

private:
    const LabLink *m_link = nullptr;
    mutable LabState *m_state = nullptr;
    mutable std::unique_ptr<LabState> m_ownState;
};
