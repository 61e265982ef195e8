// The shared library's code all comes from zt_core_static (linked whole); this file only
// gives the target a translation unit of its own.
namespace zt::exports {
int exports_anchor() { return 0; }
}  // namespace zt::exports
