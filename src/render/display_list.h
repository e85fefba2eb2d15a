#pragma once

namespace umo {

class TORender;
struct TObjekt;

// Records o into a new display list: deletes the list o had, takes a new
// name into o.list, sets orender.ob and compiles vollRender.
void rebuild_display_list(TORender& orender, TObjekt& o);

// The same without deleting anything: for objects that have no list yet.
void compile_display_list(TORender& orender, TObjekt& o);

}  // namespace umo
