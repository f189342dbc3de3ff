#pragma once

#include "platform/dao/DBEngine.h"

namespace dao {

// Runs the work in one transaction of the first workspace: all of it, or on
// any exception none of it (the exception goes on to the caller). The
// transaction takes the write lock of the files open in it at once, so a
// look-up and the write that follows it are safe between programs.
template <class Work> void InOneTransaction(Work&& work) {
    Workspace& workspace = DBEngine::Workspaces(0);
    workspace.BeginTrans();
    try {
        work();
        workspace.CommitTrans();
    } catch (...) {
        workspace.Rollback();
        throw;
    }
}

} // namespace dao
