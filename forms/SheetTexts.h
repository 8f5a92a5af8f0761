#pragma once
// What the lesson-sheet windows write about a sheet's items: the name of a kind, the
// question of a student's variant item and how its answer is written. The numbers and
// answers come from core/SheetVariant.h; only the words are made here.
//
//   LabelQuestion->setText(SheetTexts::question(variant.items[0]));
//   // "Generator 107H, data bytes 61 62 63: what CRC does the sender append?"
#include "core/SheetVariant.h"

#include <QCoreApplication>

class SheetTexts
{
    Q_DECLARE_TR_FUNCTIONS(SheetTexts)
public:
    // "CRC", "Long division", "Question: is G(x) primitive?" ...
    static QString kindName(crc8::SheetKind kind, crc8::QuizKind quiz);
    static QString question(const crc8::VariantItem &item);
    // How to write the answer, one line under the question.
    static QString answerForm(const crc8::VariantItem &item, const crc8::Sheet &sheet);
    // "random errors of 4 bits", "a 5-bit burst".
    static QString errorText(crc8::ErrorKind kind, int bits);
    // The item's page of the lab that helps (its objectName), or empty when none does.
    static QString helpingPage(crc8::SheetKind kind);
};
