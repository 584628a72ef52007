-- The peer's empty window, for the memory bench: 1280x720, vsync off, default modules.
function love.conf(t)
    t.identity = "memory-bench-peer"
    t.window.title = "memory bench peer"
    t.window.width = 1280
    t.window.height = 720
    t.window.vsync = 0
end
