#pragma once
// Plain panels laid over controls whose values would give a lesson sheet's answers away,
// each saying why; taken off again when the sheet closes, leaving the controls as they
// were. A cover follows its control's place and visibility, and a control made later
// (a lab page built when first shown) is covered at the next rescan().
//
//   AnswerCovers covers;
//   covers.setTargets({{Form1, u"LabelCRC"_s}}, tr("hidden while the sheet is open"));
//   covers.setTargets({}, {});    // everything shown again
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <map>

class QLabel;
class QWidget;

class AnswerCovers : public QObject
{
    Q_OBJECT
public:
    // A control by its window and its path of objectNames under it ("ExpectedPage/GroupExpected").
    struct Target {
        QPointer<QWidget> root;
        QString path;
    };

    explicit AnswerCovers(QObject *parent = nullptr);
    ~AnswerCovers() override;

    void setTargets(const QList<Target> &targets, const QString &text);
    // Covers the targets that exist now and are not covered yet.
    void rescan();
    // Whether a cover lies over this control (for tests).
    bool covers(const QWidget *control) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void follow(QWidget *control);

    QList<Target> m_targets;
    QString m_text;
    std::map<QWidget *, QPointer<QLabel>> m_covers;
};
