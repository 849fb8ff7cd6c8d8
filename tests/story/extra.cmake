# These tests read the layout from the game's objects, not its pixels: they may run without
# drawing (see the draw switch).
target_link_libraries(qvt_tests_story PRIVATE qvt_draw_switch)
