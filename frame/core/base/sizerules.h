#pragma once

#include <QString>

#include <optional>

namespace frame {

// Text comparisons of the size fields against the one-character texts "0" and "9": byte by
// byte over the local 8-bit encoding, by unsigned codes, a proper prefix sorting first.
// So the empty text and texts starting with a space, sign or punctuation sort before "0";
// texts starting with a colon, a letter (Cyrillic included) or "9" followed by more sort
// after "9".
bool sortsBeforeZero(const QString &text);
bool sortsAfterNine(const QString &text);

class View;

// A size field's number as a handler converts it: parseInteger of the field's text, read afresh at
// every call, raising EConvertError for a text that is no integer. Any integer is returned.
int convertSizeField(const View &view, const QString &field);
// A size field's number when its text is an integer from 0 to capacity, none for any other text
// (no integer, negative, above capacity). Never raises: the computed answers, the journal and
// the tooltips read sizes this way.
std::optional<int> sizeWithinCapacity(const QString &text, int capacity);

// The validation of a grid's two size fields, independent of any widget. It works on the two
// fields through an accessor, re-reading a field's text before every use, since each write may
// run nested handlers that change the other field.
class SizeFields
{
public:
    virtual ~SizeFields() = default;
    virtual QString columns() const = 0;
    virtual QString rows() const = 0;
    virtual void setColumns(const QString &text) = 0; // may run nested handlers
    virtual void setRows(const QString &text) = 0; // may run nested handlers
    virtual void refresh() = 0; // refreshGrid of the fields' grid
    // Run by applySixBySixRules before its refresh: the coupled grid's columns field (aa2) takes
    // this grid's rows text (bb). Nothing where no grid is coupled.
    virtual void couple() { }
};

// The size rules of a lone grid of capacity 8 (CellGrid::Rules::EightByEight): empty or before "0"
// becomes "8"; a text after "9" stops the run without refresh; a number above 8 or below 0 becomes
// "8"; then refresh.
void applyEightByEightRules(SizeFields &fields);
// The size rules of a grid of capacity 6 that may be coupled to another
// (CellGrid::Rules::SixBySix): before "0" or after "9" becomes "1"; above 6 or below 0 becomes "6";
// then couple() and refresh.
void applySixBySixRules(SizeFields &fields);

} // namespace frame
