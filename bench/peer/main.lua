-- The sprite bench's scene for the peer engine: N animated 64x64 sprites cut from one 512x64
-- atlas (nearest filtering, premultiplied alpha), each turning and moving, on a stepped clock of
-- 1/60 s, culled against the window by their turned bounds. The same positions, motion,
-- rotation and animation as bench/SpritesBench.cpp, so both draw the same picture.
--
--   love bench/peer [sprites] [frames]            prints the same line as bench_sprites (the
--       main thread's CPU time in steps of 1/100 s over the whole run)
--   love bench/peer [sprites] [frames] shot FRAME OUT.png [OURS.png]
--       also writes frame FRAME to OUT.png and, given OURS.png, prints how many pixels differ
local count, frames = 10000, 300
local shotFrame, shotFile, oursFile

local function atlas()
    local data = love.image.newImageData(64 * 8, 64)
    for f = 0, 7 do
        local r, g, b = f * 32 / 255, 0x60 / 255, 1
        for y = 0, 63 do
            for x = 0, 63 do
                local dx, dy = x - 32, y - 32
                local d = dx * dx + dy * dy
                if d < 30 * 30 and d > 12 * 12 then data:setPixel(f * 64 + x, y, r, g, b, 1) end
            end
        end
    end
    -- Opaque or clear pixels only: the data is already premultiplied.
    local image = love.graphics.newImage(data)
    image:setFilter("nearest", "nearest")
    return image
end

local image, quads, sprites
local delay = 1.0 / 24

local function setup()
    image = atlas()
    quads = {}
    for f = 0, 7 do quads[f] = love.graphics.newQuad(f * 64, 0, 64, 64, 512, 64) end
    sprites = {}
    for i = 0, count - 1 do
        sprites[i + 1] = {
            x = (i * 37) % 1216, y = (i * 53) % 656,
            vx = (i % 7) * 10 - 30, vy = (i % 5) * 10 - 20,
            angle = 0, av = 45 + (i % 90),
            frame = i % 8, timer = 0,
        }
    end
end

local function update(dt)
    for i = 1, #sprites do
        local s = sprites[i]
        s.angle = s.angle + s.av * dt
        s.x = s.x + s.vx * dt
        s.y = s.y + s.vy * dt
        local t = s.timer + dt
        while t >= delay do
            t = t - delay
            s.frame = s.frame == 7 and 0 or s.frame + 1
        end
        s.timer = t
    end
end

local draw = love.graphics.draw
local cos, sin, pi = math.cos, math.sin, math.pi

local function render()
    love.graphics.clear(0, 0, 0, 1)
    love.graphics.setBlendMode("alpha", "premultiplied")
    for i = 1, #sprites do
        local s = sprites[i]
        local rad = s.angle * pi / 180
        local c, n = cos(rad), sin(rad)
        -- Corners of the frame turned about its centre: skip sprites wholly outside the window.
        local ex, ey = 32 * (c < 0 and -c or c) + 32 * (n < 0 and -n or n), 32 * (n < 0 and -n or n) + 32 * (c < 0 and -c or c)
        local cx, cy = s.x + 32, s.y + 32
        if cx + ex > 0 and cx - ex < 1280 and cy + ey > 0 and cy - ey < 720 then
            draw(image, quads[s.frame], cx, cy, rad, 1, 1, 32, 32)
        end
    end
end

-- Pixels of [a] and [b] (image data of the same size) with a channel more than 2/255 apart.
local function compare(a, b)
    local w, h = a:getDimensions()
    local bw, bh = b:getDimensions()
    if w ~= bw or h ~= bh then return nil, string.format("sizes differ: %dx%d against %dx%d", w, h, bw, bh) end
    local differ, worst = 0, 0
    for y = 0, h - 1 do
        for x = 0, w - 1 do
            local r1, g1, b1 = a:getPixel(x, y)
            local r2, g2, b2 = b:getPixel(x, y)
            local d = math.max(math.abs(r1 - r2), math.abs(g1 - g2), math.abs(b1 - b2)) * 255
            if d > worst then worst = d end
            if d > 2.5 then differ = differ + 1 end
        end
    end
    return differ, worst, w * h
end

-- CPU seconds used so far by this thread (the main one), from /proc in clock ticks of 1/100 s.
local function threadCpu()
    local f = io.open("/proc/thread-self/stat", "r")
    if not f then return 0 end
    local line = f:read("*l")
    f:close()
    local fields = {}
    for v in line:gsub("^.*%) ", ""):gmatch("%S+") do fields[#fields + 1] = v end
    return (tonumber(fields[12]) + tonumber(fields[13])) / 100
end

local function readFile(path)
    local f = io.open(path, "rb")
    if not f then return nil end
    local s = f:read("*a")
    f:close()
    return s
end

function love.run()
    local args = love.arg.parseGameArguments(arg)
    count = math.max(1, tonumber(args[1]) or count)
    frames = math.max(1, tonumber(args[2]) or frames)
    if args[3] == "shot" then
        shotFrame, shotFile, oursFile = tonumber(args[4]), args[5], args[6]
    end
    setup()
    local dt = 1 / 60
    local frame, start, mainStart, cpuStart = 0, nil, nil, nil
    return function()
        love.event.pump()
        for name in love.event.poll() do
            if name == "quit" then return 0 end
        end
        frame = frame + 1
        update(dt)
        render()
        if frame == shotFrame then
            love.graphics.captureScreenshot(function(data)
                local out = io.open(shotFile, "wb")
                out:write(data:encode("png"):getString())
                out:close()
                local ours = oursFile and readFile(oursFile)
                if ours then
                    local other = love.image.newImageData(love.filesystem.newFileData(ours, "ours.png"))
                    local differ, worst, total = compare(data, other)
                    if differ then
                        print(string.format("frame %d: %d of %d pixels differ (largest channel difference %d)",
                            frame, differ, total, worst))
                    else
                        print(worst)
                    end
                end
            end)
        end
        love.graphics.present()
        if frame == 1 then start, mainStart, cpuStart = love.timer.getTime(), threadCpu(), os.clock() end
        if frame == frames + 1 then
            local seconds = love.timer.getTime() - start
            print(string.format("sprites %d  frames %d  seconds %.2f  frames/s %.1f  main cpu ms/frame %.2f  cpu ms/frame %.2f",
                count, frames, seconds, frames / seconds, (threadCpu() - mainStart) * 1000 / frames,
                (os.clock() - cpuStart) * 1000 / frames))
            return 0
        end
    end
end
