/*
 * Gives the engine's error numbers names as compile-time integers, so the code that raises an
 * error and the code that tests a caught one share the same constants, and describe() can use them
 * as case labels, which must all differ for it to compile.
 */
#pragma once

// The database engine's error numbers that the suite raises and tests, by
// name, as the runtime's own are in vberr. Their texts are in Errors.cpp.
namespace daoerr {
inline constexpr int TableExists = 3010;
inline constexpr int NoEditInProgress = 3020;
inline constexpr int NoCurrentRecord = 3021;
inline constexpr int DuplicateKey = 3022;
inline constexpr int FileNotFound = 3024;
inline constexpr int DiskFull = 3026;
// Carries two texts: one names a read-only file, the other, used when no file is given, refuses an
// update.
inline constexpr int ReadOnly = 3027;
inline constexpr int InvalidPassword = 3031;
inline constexpr int NoTransaction = 3034;
inline constexpr int DiskError = 3043;
inline constexpr int InvalidPath = 3044;
inline constexpr int FileInUse = 3045;
inline constexpr int InvalidFieldSize = 3047;
inline constexpr int CannotOpenDatabase = 3049; // not a database, or damaged
// Also reported for a column name SQLite does not know.
inline constexpr int TooFewParameters = 3061;
inline constexpr int CannotExecuteSelect = 3065;
inline constexpr int SyntaxErrorInExpression = 3075;
inline constexpr int TableNotFound = 3078;
// Has no text of its own in describe(), which returns the caller's detail for it.
inline constexpr int UnknownFunction = 3085;
inline constexpr int InvalidName = 3125;
inline constexpr int InvalidSqlStatement = 3129;
inline constexpr int SyntaxErrorInInsert = 3134;
inline constexpr int SyntaxErrorInUpdate = 3144;
inline constexpr int InvalidBookmark = 3159;
inline constexpr int FieldTooSmall = 3163;
inline constexpr int FieldNotUpdatable = 3164;
inline constexpr int RecordDeleted = 3167;
inline constexpr int FieldDefinedTwice = 3191;
inline constexpr int DatabaseExists = 3204;
// Stands for both SQLITE_BUSY and SQLITE_LOCKED.
inline constexpr int Locked = 3218;
inline constexpr int InvalidFieldType = 3259;
inline constexpr int NoFieldDefined = 3264;
inline constexpr int ItemNotFound = 3265;
inline constexpr int SyntaxErrorInCreate = 3290;
inline constexpr int SyntaxErrorInDrop = 3295;
inline constexpr int NullInRequiredField = 3314;
inline constexpr int ZeroLengthText = 3315;
inline constexpr int ValidationRuleBroken = 3317;
inline constexpr int UnrecognizedFormat = 3343;
inline constexpr int OpenedExclusively = 3356;
inline constexpr int ObjectExists = 3367;
inline constexpr int ObjectInvalid = 3420;
inline constexpr int ConversionError = 3421;
inline constexpr int CriteriaTypeMismatch = 3464;
} // namespace daoerr
