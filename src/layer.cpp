// Compiled into every layer library so that a layer whose folder is still
// empty builds as an empty library.
