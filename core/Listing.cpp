/*
 * Holds the C text of the reference CRC routines and answers where particular statements stand in
 * it. One raw string is the source: the ByteCRC excerpt is cut out of it, and line indexes are
 * found by searching the excerpt. Results are function-local statics, so they are built on first
 * use and the returned references stay valid afterwards.
 */
#include "core/Listing.h"

using namespace Qt::StringLiterals;

namespace crc8 {

const QStringList &referenceListing()
{
    static const QStringList lines = uR"(//------------------------------------------------------
void ByteCRC(unsigned int &CRC, unsigned char Ch)
{
unsigned int genPoly = 0x107;
    CRC ^= Ch;
    for(int i = 0; i<8; i++)
        if(CRC & 0x80 )
            CRC = (CRC << 1) ^ genPoly;
        else
            CRC <<= 1;
    CRC &= 0xff;
}
//------------------------------------------------------
unsigned int BlockCRC(unsigned char *Block,int BlockLen)
{
unsigned int CRC = 0;
    for (int i=0; i<BlockLen; i++)
      ByteCRC(CRC, Block[i]);
    return CRC;
}
//------------------------------------------------------)"_s.split(u'\n');
    return lines;
}

const QStringList &byteCrcListing()
{
    static const QStringList lines = [] {
        const QStringList &all = referenceListing();
        qsizetype from = 0;
        while (from < all.size() && !all.at(from).startsWith(u"void ByteCRC"_s))
            ++from;
        qsizetype to = from;
        // The cut ends at the first line that is exactly "}", which works because the function
        // body has no inner braces. Here from is 1 and to is 11, giving 11 lines.
        while (to < all.size() && all.at(to) != u"}"_s)
            ++to;
        return all.mid(from, to - from + 1);
    }();
    return lines;
}

int byteCrcLine(ListingLine line)
{
    // Lines are compared trimmed, so the search texts carry no indentation. Entry gives 0, XorIn
    // 3, Shift 6 and Plain 8.
    const auto find = [](const auto &matches) {
        const QStringList &lines = byteCrcListing();
        for (qsizetype i = 0; i < lines.size(); ++i)
            if (matches(lines.at(i).trimmed()))
                return int(i);
        return -1;
    };
    static const int entry = find([](const QString &l) { return l.startsWith(u"void ByteCRC("_s); });
    static const int xorIn = find([](const QString &l) { return l == u"CRC ^= Ch;"_s; });
    static const int shift = find([](const QString &l) { return l == u"CRC = (CRC << 1) ^ genPoly;"_s; });
    static const int plain = find([](const QString &l) { return l == u"CRC <<= 1;"_s; });
    switch (line) {
    case ListingLine::Entry: return entry;
    case ListingLine::XorIn: return xorIn;
    case ListingLine::Shift: return shift;
    case ListingLine::Plain: return plain;
    }
    return -1;
}

} // namespace crc8
