#pragma once
// A page of the lab window. Every page is fed the same way: it reads the main window's
// setting (generator word, data bytes, error setting) through the LabLink that start-up
// fills in, and it hears every send of the main window through frameSent(). The lab
// window hosts the pages in its tabs and runs one refresh timer for all of them.
//
// frameSent() runs once per send, also during continuous sending at about 900 sends a
// second, so a page only counts or keeps there (O(1)) and draws in refresh(), which the
// lab calls at most ten times a second while it is shown (and while a page is busy).
//
//   class TracePage : public LabPage { ... };       // forms/lab/TracePage.h/.cpp
//   lab->addPage(new TracePage);                     // one line in TFormLab
//
// A page never includes the main window: what it needs of it goes through LabLink.
#include "core/SendCycle.h"

#include <QByteArray>
#include <QWidget>

#include <functional>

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

    const LabLink *link() const { return m_link; }

private:
    const LabLink *m_link = nullptr;
};
