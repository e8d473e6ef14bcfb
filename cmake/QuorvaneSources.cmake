# The program library's sources, shared by the program's build (CMakeLists.txt) and the fuzz build
# (fuzz/CMakeLists.txt), so that both compile the same library: every .cpp of the layer folders
# except the tests, the test support and main.
set(QV_LAYERS platform core engine table ui records special)

function(qv_library_sources out root)
  set(sources)
  foreach(layer IN LISTS QV_LAYERS)
    file(GLOB_RECURSE layer_sources CONFIGURE_DEPENDS "${root}/${layer}/*.cpp")
    list(FILTER layer_sources EXCLUDE REGEX "_test\\.cpp$|/main\\.cpp$|/testing/")
    list(APPEND sources ${layer_sources})
  endforeach()
  set(${out} ${sources} PARENT_SCOPE)
endfunction()

# The X11 client library and its shared-memory extension: on X11 the table puts its frames into
# its own window itself (platform/x11_presenter.cpp).
find_library(QV_XCB_LIBRARY xcb REQUIRED)
find_library(QV_XCB_SHM_LIBRARY xcb-shm REQUIRED)
set(QV_XCB_LIBRARIES ${QV_XCB_LIBRARY} ${QV_XCB_SHM_LIBRARY})
