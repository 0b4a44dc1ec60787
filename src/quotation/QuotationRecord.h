#pragma once
// The fixed 9620-byte record of a .LCT quotation file, and its answer.
#include <QString>
#include <array>
#include <cstddef>

namespace zelt {

enum class Field {
    Identification, ItemCode, LotItemCode, Unit, Description, Quantity, UnitPrice, Brand,
    TotalValue, ClientName, Notes, LotNumber, Sequence, VersionMark
};

struct FieldLayout {
    Field field;
    int offset;
    int width;
};

inline constexpr int RecordLength = 9620;

// The fields in record order, with no gap between them.
inline constexpr std::array<FieldLayout, 14> RecordLayout{{
    {Field::Identification, 0, 39},  {Field::ItemCode, 39, 40},     {Field::LotItemCode, 79, 40},
    {Field::Unit, 119, 20},          {Field::Description, 139, 8000}, {Field::Quantity, 8139, 50},
    {Field::UnitPrice, 8189, 100},   {Field::Brand, 8289, 200},     {Field::TotalValue, 8489, 200},
    {Field::ClientName, 8689, 50},   {Field::Notes, 8739, 800},     {Field::LotNumber, 9539, 40},
    {Field::Sequence, 9579, 40},     {Field::VersionMark, 9619, 1},
}};

constexpr const FieldLayout& layoutOf(Field field) { return RecordLayout[static_cast<std::size_t>(field)]; }

// One record: the raw Windows-1252 bytes, decoded field by field on demand.
class QuotationRecord {
public:
    QuotationRecord(); // every byte a blank

    // The field's whole text, blanks included.
    QString field(Field field) const;
    // The field's text with leading and trailing blanks removed.
    QString trimmed(Field field) const;
    // True when the trimmed value is not empty and does not begin with NUL.
    bool present(Field field) const;
    // Left-aligned, blank-filled to the width, cut at the width; nothing else changed.
    void setField(Field field, const QString& text);

    // The version mark of a file of the current version.
    bool hasCurrentVersion() const { return m_bytes[RecordLength - 1] == '#'; }

    const char* data() const { return m_bytes.data(); }
    char* data() { return m_bytes.data(); }
    void clear(); // every byte a blank

private:
    std::array<char, RecordLength> m_bytes;
};

} // namespace zelt
