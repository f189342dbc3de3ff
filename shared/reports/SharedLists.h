#pragma once

// The list reports that the hub shares with a record program: the telephone
// list (with the contacts program), the inventory (with the assets program)
// and the movies list (with the movies program), and the values that the
// three catalogue lists share.

#include "shared/reports/ListReport.h"

#include <optional>

// The contacts program reads the list as a snapshot, prints a number of more
// than 18 characters on lines of 18, and does not pass over a cell that
// cannot be read.
enum class PhoneListVariant { Hub, Contacts };

// The contacts marked for the telephone list (ContactsDBPath).
void PrintPhoneList(PhoneListVariant variant = PhoneListVariant::Hub);
// The inventory of the assets database (AssetsDBPath), with the total cost.
void PrintInventoryList();
// The movies database (MovieDBPath).
void PrintMoviesList();

// What the books, movies and music lists share: the database at path, every
// row of table in title order, "<name> as at <date>", landscape Arial 8 with
// a 7-point heading; a row whose title is blank prints nothing.
ListReport CatalogueList(const QString& path, const QString& table, const QString& name,
                         std::vector<ListColumn> columns);
// The row's TITLE; nothing when it is blank, so the row prints nothing.
std::optional<QString> RowTitle(const dao::Recordset& row);
