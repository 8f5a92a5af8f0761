#pragma once
// A window that sets many texts, fonts and sizes while it is built can hold back the work
// its widgets would redo at every one of those changes (a self-sizing label measuring its
// text, the log view laying out its lines):
//
//   { BuildBatch batch; ui->setupUi(this); applyFonts(); }
//
// While a batch lives, a widget hands such work to later(); the end of the outermost
// batch runs each widget's work once, with its final text, font and size. Work for a
// widget destroyed meanwhile is dropped.
class QWidget;

class BuildBatch
{
public:
    BuildBatch();
    ~BuildBatch();
    BuildBatch(const BuildBatch &) = delete;
    BuildBatch &operator=(const BuildBatch &) = delete;

    static bool active();
    // Notes `work` for `widget`, once however often it is noted.
    static void later(QWidget *widget, void (*work)(QWidget *));
};
