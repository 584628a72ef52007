-- An empty window that draws nothing for 120 frames and quits (the memory bench's reference).
local frames = 0
function love.update()
    frames = frames + 1
    if frames >= 120 then love.event.quit(0) end
end
