#pragma once

// Layouts that several files share field for field.

#include "shared/database/TableBuilders.h"

#include <algorithm>
#include <array>

namespace schema {

using enum FieldKind;

// What an owned item cost and where it went: the assets' inventory and the
// vehicles keep these fields alike.
inline constexpr FieldRow purchaseAndDisposal[] = {
    {"DATEPURCHASED", Text, 11}, {"PURCHASEDFROM", Text, 150}, {"RECEIPTNUM", Text, 40},
    {"PAYMENTMETHOD", Text, 20}, {"COST", Currency},           {"GST", Currency},
    {"OTHERTAX", Currency},      {"DATEDISPOSED", Text, 11},   {"DISPOSEDTO", Text, 150},
    {"DISPOSALCOST", Currency},
};

// The six slots of an album: paths, captions, then sort numbers.
inline constexpr FieldRow sixSlots[] = {
    {"PICFILE1", Text, 255},   {"PICFILE2", Text, 255},   {"PICFILE3", Text, 255},
    {"PICFILE4", Text, 255},   {"PICFILE5", Text, 255},   {"PICFILE6", Text, 255},
    {"PICFILE1CAPTION", Memo}, {"PICFILE2CAPTION", Memo}, {"PICFILE3CAPTION", Memo},
    {"PICFILE4CAPTION", Memo}, {"PICFILE5CAPTION", Memo}, {"PICFILE6CAPTION", Memo},
    {"PIC1SORTNUM", Double},   {"PIC2SORTNUM", Double},   {"PIC3SORTNUM", Double},
    {"PIC4SORTNUM", Double},   {"PIC5SORTNUM", Double},   {"PIC6SORTNUM", Double},
};

// The ten slots of an album: paths, captions, then sort numbers.
inline constexpr FieldRow tenSlots[] = {
    {"PICFILE1", Text, 255},   {"PICFILE2", Text, 255},    {"PICFILE3", Text, 255},
    {"PICFILE4", Text, 255},   {"PICFILE5", Text, 255},    {"PICFILE6", Text, 255},
    {"PICFILE7", Text, 255},   {"PICFILE8", Text, 255},    {"PICFILE9", Text, 255},
    {"PICFILE10", Text, 255},  {"PICFILE1CAPTION", Memo},  {"PICFILE2CAPTION", Memo},
    {"PICFILE3CAPTION", Memo}, {"PICFILE4CAPTION", Memo},  {"PICFILE5CAPTION", Memo},
    {"PICFILE6CAPTION", Memo}, {"PICFILE7CAPTION", Memo},  {"PICFILE8CAPTION", Memo},
    {"PICFILE9CAPTION", Memo}, {"PICFILE10CAPTION", Memo}, {"PIC1SORTNUM", Double},
    {"PIC2SORTNUM", Double},   {"PIC3SORTNUM", Double},    {"PIC4SORTNUM", Double},
    {"PIC5SORTNUM", Double},   {"PIC6SORTNUM", Double},    {"PIC7SORTNUM", Double},
    {"PIC8SORTNUM", Double},   {"PIC9SORTNUM", Double},    {"PIC10SORTNUM", Double},
};

// One field list made of several runs, in order.
template <std::size_t... N>
constexpr std::array<FieldRow, (N + ...)> joinRows(const FieldRow (&... runs)[N]) {
    std::array<FieldRow, (N + ...)> all{};
    auto at = all.begin();
    ((at = std::copy(std::begin(runs), std::end(runs), at)), ...);
    return all;
}

// The six-slot picture album of a record, found by the record's ID.
inline constexpr FieldRow sixSlotAlbumHead[] = {
    {"ID", Long},
    {"PASSWORD", Text, 20},
    {"USERNAME", Text, 100},
};
inline constexpr auto sixSlotAlbum = joinRows(sixSlotAlbumHead, sixSlots);

// The assets program's inventory; the main database keeps the same fields
// without the last one, Case.
inline constexpr FieldRow assetsInventoryHead[] = {
    {"ID", AutoNumber},      {"ITEM", Text, 255},      {"MAKE", Text, 100},
    {"MODEL", Text, 100},    {"SERIALNUM", Text, 100}, {"LOCATION", Text, 150},
    {"CATEGORY", Text, 100},
};
inline constexpr FieldRow assetsInventoryTail[] = {
    {"WARRANTYPERIOD", Integer},
    {"WARRANTYEXPIRYDATE", Text, 11},
    {"ONLOAN", Text, 60},
    {"INSURED", YesNo},
    {"INSUREDWITH", Text, 150},
    {"POLICYNUM", Text, 40},
    {"INSUREDAMOUNT", Text, 10},
    {"INSURANCEEXPIRYDATE", Text, 11},
    {"FILENAME", Text, 255},
    {"NOTES", Memo},
    {"UsersName", Text, 20},
    {"IDNUM", Long},
    {"Case", YesNo},
};
inline constexpr auto assetsInventory =
    joinRows(assetsInventoryHead, purchaseAndDisposal, assetsInventoryTail);
inline constexpr std::span<const FieldRow> mainInventoryFields =
    std::span(assetsInventory).first(29);

} // namespace schema
