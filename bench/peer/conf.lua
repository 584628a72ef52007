-- The peer's window for the sprite bench: 1280x720, vsync off, no modules the scene does not use.
function love.conf(t)
    t.identity = "sprite-bench-peer"
    t.version = "11.4"
    t.window.title = "sprite bench peer"
    t.window.width = 1280
    t.window.height = 720
    t.window.vsync = 0
    t.window.resizable = false
    t.window.msaa = 0
    t.window.depth = nil
    t.window.stencil = nil
    t.window.highdpi = false
    t.modules.audio = false
    t.modules.sound = false
    t.modules.joystick = false
    t.modules.physics = false
    t.modules.video = false
    t.modules.touch = false
end
